/*
 * Refreshes what a shared picture shows and returns the text that goes with it. Each kind of
 * button does this in its own Prepare: the haniwa button updates two slot panels, the totem button
 * lists names, and the blessing button fills a text and shifts a mark.
 */
#include "board/share/equipment_share_buttons.hpp"

#include "core/data/totem/totem_data.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "menu/cards/haniwa_slot_display.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/ore_tree_case_info.hpp"

namespace game {
namespace {

constexpr float kFullSetAsideX = -161;
constexpr float kFullSetReturnDelay = 0.1f;

}  // namespace

void shareSetHaniwa::SetDisplay() {
  const int slots = UpgradeInfoRuin::GetCurrentValue(UpgradeInfoRuin::UpgradeTypeRuin::HaniwaSlot);
  // With one slot bought, index 0 is open and index 1 is locked. A locked panel returns early, as
  // the lock covers whatever lies beneath.
  const bool locked = slots <= static_cast<int>(slotIndex);
  lockOb->SetActive(locked);
  if (locked) return;
  const HaniwaPtr haniwa = HaniwaSetInfo::Get(slotIndex);
  setOb->SetActive(haniwa != nullptr);
  unsetOb->SetActive(!haniwa);
  if (haniwa) haniwaSlotDisplay->UpdateDisplay(*haniwa);
}

LocString shareButtonHaniwa::Prepare() {
  shareSetHaniwa0->SetDisplay();
  shareSetHaniwa1->SetDisplay();
  return textLocString;
}

LocString shareButtonTotem::Prepare() {
  const std::vector<const TotemData*>& totems = playerEquipInfo::Entity().activeTotemsList;
  if (totems.empty()) return LocString("TwitterShare", "Share_TotemNo");
  std::string names;
  // Two totems A and B give "<A><B>", with no separator.
  for (const TotemData* totem : totems) names += "<" + totem->DataName() + ">";
  return LocString("TwitterShare", "Share_TotemYes")
      .With("Value", names)
      .With("Num", static_cast<int>(totems.size()));
}

void shareButtonSetBless::OnFirstFrame() {
  shareButton::OnFirstFrame();
  // Keeps the resting place before any share moves the mark.
  fullSetRTMDefPos_ = fullSetRTM->AnchoredPosition();
}

LocString shareButtonSetBless::Prepare() {
  fullSetRTM->SetAnchoredPosition({kFullSetAsideX, fullSetRTMDefPos_.y});
  blessText->SetText(oreTreeCaseStage()->GetOreTargetStr(true));
  // Unscaled, so the mark returns even while game time is stopped.
  DelayedCall(*this, kFullSetReturnDelay, [this] {
    fullSetRTM->SetAnchoredPosition(fullSetRTMDefPos_);
  }).Unscaled();
  return textLocString;
}

}  // namespace game
