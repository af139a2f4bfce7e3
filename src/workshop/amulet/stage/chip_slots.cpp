/*
 * Shows the chips on offer and reports a chosen one to the bag, which adds the direction and
 * starts the carry. Ore slots offer an ore's ID and help slots their own index, with a flag to
 * tell them apart. The mini slot stands in for the fourth material while that one's slot is too
 * far right to reach.
 */
#include "workshop/amulet/stage/chip_slots.hpp"

#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/items/amulet_info.hpp"
#include "workshop/amulet/stage/chip_bag.hpp"
#include "workshop/amulet/stage/chip_looks.hpp"

namespace game::AmuletMenu {
namespace {

// An index from zero: four materials are needed before the mini slot has anything to offer.
constexpr size_t kFourthMaterial = 3;
/// A slot whose middle is this near to the strip's right end counts as out of reach.
constexpr float kEdgeZone = 250;

}  // namespace

void oreBagSlot::InitSet(oreBag& bag) { oreBag_ = bag; }

void oreBagSlot::SetDisplay(const OreAmuletData* data) {
  oreAmuletData_ = data;
  // Null hides the slot. TakeOut reads the data without a test, so it must run only on a filled
  // slot.
  GetNode().SetActive(data != nullptr);
  if (!data) return;
  chipImg->SetSprite(data->ChipNormalSprite());
  oreImg->SetSprite(data->BaseOreData()->oreSprite);
}

void oreBagSlot::SetRot() { TurnChip(*chipImg, oreBag_->oreDir()); }

void oreBagSlot::TakeOut() { oreBag_->Offer(oreAmuletData_->DataID, true); }

void oreBagSlotHelp::InitSet(oreBag& bag, int index) {
  oreBag_ = bag;
  // The index serves as the chip's data ID, so the order of the bag's help slots must match that
  // of amuletHelpChipInfos.
  index_ = index;
}

void oreBagSlotHelp::SetDisplay(const AmuletInfo& amulet) {
  const AmuletStat minusStat = amulet.MainOreAmuletData()->amuletStatMinus;
  chipImg->SetSprite(ChipSprite(index_, false, minusStat));
  statText->SetText(AmuletStatExt::GetStatImgStr(minusStat) + "<sprite name=StatsDown>");
}

void oreBagSlotHelp::SetRot() { TurnChip(*chipImg, oreBag_->oreDir()); }

void oreBagSlotHelp::TakeOut() { oreBag_->Offer(index_, false); }

void oreBagMiniSlot::InitSet(oreBag& bag) { oreBag_ = bag; }

void oreBagMiniSlot::OpenMenu(const AmuletInfo& amulet) {
  const std::vector<int>& materials = amulet.materialOresIDList;
  // With three materials this gives -1; with four it gives materials[3].
  setID_ = materials.size() > kFourthMaterial ? materials[kFourthMaterial] : -1;
  if (DataSetted()) gridImg->SetSprite(OreAmuletDataList::Get(setID_)->MiniChipSprite());
  CheckLookable();
}

void oreBagMiniSlot::CheckLookable() {
  const Node& strip = oreBag_->GetNode();
  // The target moves as the strip scrolls, so its place is converted into the strip's frame each
  // time. With the right end at 600, the mini slot shows while slotX is above 350.
  const float slotX = strip.ToLocal(targetSlotRTM->WorldPosition()).x;
  // The bag calls this check from its own update, so the mini slot can come back after it has
  // switched its node off.
  GetNode().SetActive(DataSetted() && slotX > strip.LocalRect().max.x - kEdgeZone);
}

void oreBagMiniSlot::SetRot() { TurnChip(*gridImg, oreBag_->oreDir()); }

void oreBagMiniSlot::OnPointerDown(const PointerEvent& /*event*/) {
  oreBag_->Offer(setID_, true);
  SoundManager::PlayOneShot(SoundList::Entity().caseGetOre);
}

}  // namespace game::AmuletMenu
