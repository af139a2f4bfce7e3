/*
 * Builds one slot for each real ore the first time the strip is opened and afterwards only updates
 * those slots from the counts in the bag. A slot that is taken out hands its ore back to the
 * strip, which starts the carry, lowers the count and lays itself out again. The vector of slots
 * stays in table order because lookups depend on it; sorting moves only the scene nodes. The
 * reverse mode is kept here, applied to the slot pictures and passed on with each carried ore.
 */
#include "base/smith/maker/smith_ore_bag.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "base/smith/maker/ore_carrier.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/ore/shape_picture.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/util/node_ext.hpp"
#include "core/widgets/manual_layout.hpp"
#include "core/widgets/my_scroll_rect.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {

void smithGimloOreBagSlot::SetSlot(const OreData* oreData, smithGimloOreBag& bag) {
  oreData_ = oreData;
  bag_ = bag;
  GetNode().SetName(fmt::format("ore_{}", oreData->DataID));
  oreImage->SetSprite(oreData->oreSprite);
  ShowShape(*shapeImage, oreData->shapeInfo, oreData->shapeSpriteRich);
  atkText->SetText(oreData->GetAtkText());
  groupLocStrEvent->SetText(oreData->oreGroup->GetLocString_Name());
}

void smithGimloOreBagSlot::ChangeCount() {
  const int count = GeneralBagOre::GetOreCount(oreData_);
  GetNode().SetActive(count > 0);
  countText->SetText(fmt::format("×{}", count));
}

void smithGimloOreBagSlot::SetReverseMode(bool reverse) { SetShapeReverse(*shapeImage, reverse); }

// Flips each child rather than setting it, so exactly one of them must be showing at the start for
// the two to alternate.
void smithGimloOreBagSlot::SwitchSubInfo() {
  for (Node* info : subInfos->Children()) SceneObjectExt::SwitchActive(*info);
}

void smithGimloOreBagSlot::TakeOut() { bag_->TakeOre(oreData_); }

// Runs only while there are no slots. The order set here puts the last ore of the table first.
void smithGimloOreBag::InitSet() {
  const auto ores = OreDataList::Entity().Real();
  for (const OreData* ore : ores) {
    bagSlots_.emplace_back(Instantiate(slotTemplate, *myScrollRect->content));
    bagSlots_.back()->SetSlot(ore, *this);
  }
  SetOrder(ores);
  reverseButton->OnClickListener.Subscribe(this, &smithGimloOreBag::OnClickReverse);
  subInfoButton->OnClickListener.Subscribe(this, &smithGimloOreBag::OnClickSubInfo);
}

void smithGimloOreBag::SetOreBag() {
  if (bagSlots_.empty()) InitSet();
  UnselectSlot();
  for (const auto& slot : bagSlots_) slot->ChangeCount();
  Relayout();
}

// Lays out again because a count that reaches or leaves zero hides or shows the slot.
void smithGimloOreBag::ChangeOreCount(const OreData* oreData) {
  SlotOf(oreData).ChangeCount();
  Relayout();
}

void smithGimloOreBag::TakeOre(const OreData* oreData) {
  oreCarrier->StartCarry(oreData, reverseMode_);
  // The count has to drop before the slot is refreshed: with one ore left it goes from 1 to 0, and
  // the slot disappears.
  GeneralBagOre::UseOre(oreData, 1);
  ChangeOreCount(oreData);
}

void smithGimloOreBag::SetOrder(std::span<const OreData* const> ores) {
  // Each node jumps to the front in turn, so A, B, C ends up as C, B, A.
  for (const OreData* ore : ores) SlotOf(ore).GetNode().MakeFirstSibling();
  Relayout();
}

// Reaches only slots that exist, so it has no effect before the first `SetOreBag`.
void smithGimloOreBag::SetSubInfosActive(bool judge) {
  for (const auto& slot : bagSlots_) slot->subInfos->SetActive(judge);
}

void smithGimloOreBag::OnClickReverse() {
  SoundManager::PlayOneShot(reverseSound);
  reverseMode_ = !reverseMode_;
  for (const auto& slot : bagSlots_) slot->SetReverseMode(reverseMode_);
}

void smithGimloOreBag::OnClickSubInfo() {
  SoundManager::PlaySubButton();
  for (const auto& slot : bagSlots_) slot->SwitchSubInfo();
  // Flipped once per click along with the slots, so the button's caption keeps matching what they
  // show.
  modeAtk_ = !modeAtk_;
  subInfoLocStrEvent->SetText(modeAtk_ ? subInfoDigLocString : subInfoTypeLocString);
}

Vec2 smithGimloOreBag::SlotPoint(const OreData* oreData) const {
  const Rect strip = myScrollRect->GetNode().WorldRect();
  const Node& slot = SlotOf(oreData).GetNode();
  // A hidden slot has no place in the row, so the middle of the strip stands in for it.
  if (!slot.IsActive()) return strip.Centre();
  return glm::clamp(slot.WorldRect().Centre(), strip.min, strip.max);
}

smithGimloOreBagSlot& smithGimloOreBag::SlotOf(const OreData* oreData) const {
  // Ids count from 1: ore 1 is at index 0. An id outside the table, or a call before the slots are
  // built, makes `at` throw.
  return *bagSlots_.at(oreData->DataID - 1);
}

void smithGimloOreBag::Relayout() {
  Node& slotParent = *myScrollRect->content;
  slotParent.Require<ManualLayoutBase>().SetLayout();
  nooreOb->SetActive(std::ranges::none_of(slotParent.Children(), &Node::IsActive));
}

}  // namespace game
