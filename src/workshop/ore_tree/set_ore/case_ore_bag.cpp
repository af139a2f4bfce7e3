/*
 * Fills the strip with one slot for each kind of ore and hands the shapes on to the carrier.
 * TakeOut goes through the bag, which adds the current mirroring. Open reads from the case which
 * ores are set, and later changes arrive singly through SetOreSlotSetted. InitSet must run first,
 * since the other calls look slots up in the list it fills.
 */
#include "workshop/ore_tree/set_ore/case_ore_bag.hpp"

#include <fmt/format.h>

#include "core/buttons/custom_button.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/ore/shape_picture.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/manual_layout.hpp"
#include "core/widgets/my_scroll_rect.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "menu/placing/piece_carrier.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "workshop/ore_tree/bless_texts.hpp"
#include "workshop/ore_tree/set_ore/case_shape_list.hpp"

namespace game::OreTreeSetOreMenu {

void oreTreeCaseOreBagSlot::InitSet(oreTreeCaseOreBag& oreBag, int index) {
  oreBag_ = oreBag;
  index_ = index;
  GetNode().SetName(fmt::format("ore_{}", index));
  ShowShape(*shapeImg, SetOreData()->shapeInfo, SetOreData()->shapeSpriteRich);
  oreImg->SetSprite(SetOreData()->oreSprite);
}

const OreData* oreTreeCaseOreBagSlot::SetOreData() const { return OreDataList::Get(index_); }

void oreTreeCaseOreBagSlot::UpdateDisplay() {
  const OreBlessData* bless = OreBlessDataList::Get(index_);
  lvLcoStrEvent->SetVariable("Level", bless->CurrentLv());
  targetText->SetText(BlessTargetText(bless));
}

void oreTreeCaseOreBagSlot::UpdateSetted(bool setted) {
  isSetted_ = setted;
  settedOb->SetActive(setted);
  // Open comes through here as well, so the ticks of ores already in the case also beat when it is
  // opened.
  if (setted) PlaySettedObAnim();
}

void oreTreeCaseOreBagSlot::SetReverse(bool reverse) { SetShapeReverse(*shapeImg, reverse); }

void oreTreeCaseOreBagSlot::PlaySettedObAnim() {
  settedObTween_.SetTween(TweenMethod::DoBeat(settedMark, 1.2f, 0.4f));
}

void oreTreeCaseOreBagSlot::TakeOut() { oreBag_->TakeOre(SetOreData()); }

void oreTreeCaseOreBagSlot::OnPointerDown(const PointerEvent& event) {
  // The press ends here for an ore that is in the case and does not reach StripSlot; the beating
  // tick is the player's answer.
  if (isSetted_) return PlaySettedObAnim();
  StripSlot::OnPointerDown(event);
}

void oreTreeCaseOreBag::InitSet() {
  Node& slotParent = *myScrollRect->content;
  for (const OreData* ore : OreDataList::Entity().Real()) {
    oreTreeCaseOreBagSlot& slot = Instantiate(slotTemplate, slotParent);
    slot.InitSet(*this, ore->DataID);
    // Each new slot goes to the front, so the strip shows the ores in reverse while slots_ keeps
    // the order of creation that SlotOf relies on.
    slot.GetNode().MakeFirstSibling();
    slots_.emplace_back(slot);
  }
  slotParent.Require<ManualLayoutBase>().SetLayout();
  // The buttons must be in reverseButtons by now; one added later would get no listener.
  for (const Ref<CustomButton>& button : reverseButtons) {
    button->OnClickListener.Subscribe(this, &oreTreeCaseOreBag::ChangeReverseState);
  }
}

void oreTreeCaseOreBag::Open(const OreTreeCaseInfo& caseInfo) {
  for (const OreBlessData* bless : OreBlessDataList::Entity().Real()) {
    oreTreeCaseOreBagSlot& slot = SlotOf(bless->oreData());
    slot.UpdateDisplay();
    slot.UpdateSetted(caseInfo.JudgeBlessIsActive(bless));
  }
  UnselectSlot();
}

void oreTreeCaseOreBag::TakeOre(const OreData* oreData) {
  oreCarrier->StartCarry(oreData, isReverse_);
}

void oreTreeCaseOreBag::ChangeReverseState() {
  // Open does not reset this flag, so the mirroring lasts from one case to the next.
  isReverse_ = !isReverse_;
  for (const auto& slot : slots_) slot->SetReverse(isReverse_);
  shapeList->SetSlotsReverse(isReverse_);
  SoundManager::PlayOneShot(SoundList::Entity().caseGetOre);
}

void oreTreeCaseOreBag::SetOreSlotSetted(const OreData* oreData, bool setted) {
  SlotOf(oreData).UpdateSetted(setted);
}

void oreTreeCaseOreBag::MoveToTargetSlot(const OreData* oreData) {
  myScrollRect->CentreOn(SlotOf(oreData).GetNode());
}

oreTreeCaseOreBagSlot& oreTreeCaseOreBag::SlotOf(const OreData* oreData) const {
  // Ids start at 1 and slots_ at 0, so ore 5 is in slots_[4]. This holds as long as the ores come
  // in order of id without gaps.
  return *slots_.at(oreData->DataID - 1);
}

}  // namespace game::OreTreeSetOreMenu
