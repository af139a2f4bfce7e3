/*
 * Shows one equip set and tells a tap on a slot from a hold. Pressing a slot highlights its
 * enchants and starts a timer; a release before kLongestTap opens the list for that slot, while a
 * longer press only serves to read the enchants. Tabs and the order button change what is drawn,
 * and both end in UpdateDisplay.
 */
#include "base/equip/equip_stats_window.hpp"

#include "base/equip/building_menu_equip.hpp"
#include "base/equip/equip_detail_buttons.hpp"
#include "base/equip/equip_window_slot.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/util/enum_method.hpp"
#include "core/widgets/radio_button.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/event_trigger.hpp"

namespace game {
namespace {

constexpr float kLockShakeTime = 0.7f;
constexpr float kLockShakeStrength = 10;

}  // namespace

void equipStatsWindow::InitSet(buildingMenu_Equip& menu) {
  menu_ = menu;
  for (const EquipIndex index : EnumMethod::Values<EquipIndex>()) {
    EventTrigger& slot = EventTrigger::Of(card->slots[static_cast<int>(index)].frame->GetNode());
    // The index is captured by value, as the loop variable is gone by the time the event comes.
    slot.On(PointerEventKind::Down).Subscribe(this, [this, index](const PointerEvent&) {
      OnPointerDownGimloSlot(index);
    });
    slot.On(PointerEventKind::Up).Subscribe(this, [this, index](const PointerEvent&) {
      OnPointerUpGimloSlot(index);
    });
  }
  numberButtons->InitSet(0);
  numberButtons->OnPushButtonListener.Subscribe(this, &equipStatsWindow::OnClickNumberButton);
  detailButtons->OnChangeOrderListener.Subscribe(this, &equipStatsWindow::UpdateDisplay);
}

void equipStatsWindow::UpdateDisplay() {
  card->SetDisplay(equipNumber_, detailButtons->orderEnchaByGroup);
  detailButtons->UpdateDisplay();
}

void equipStatsWindow::OnClickNumberButton(int number) {
  // Tab 0 stands for EquipNumber::Zero, so the order of the tabs must match the enum.
  equipNumber_ = static_cast<EquipNumber>(number);
  UpdateDisplay();
}

void equipStatsWindow::PlayEquipParticle(EquipIndex equipIndex) {
  equipParticles[static_cast<int>(equipIndex)]->Play();
}

void equipStatsWindow::OnPointerDownGimloSlot(EquipIndex equipIndex) {
  card->SetEnchaTextFocus(equipNumber_, detailButtons->orderEnchaByGroup, equipIndex);
  changeEquipFlag_ = true;
  pushTime_ = 0;
}

void equipStatsWindow::OnUpdate() {
  if (!changeEquipFlag_) return;
  pushTime_ += Clock::Delta();
  if (pushTime_ < kLongestTap) return;
  // The sound tells the player that the release will no longer open the list. The highlight stays
  // until the finger is lifted.
  SoundManager::PlayCancel();
  changeEquipFlag_ = false;
}

void equipStatsWindow::OnPointerUpGimloSlot(EquipIndex equipIndex) {
  // The highlight is removed on every release, even when the press lasted too long to count as a
  // tap.
  card->SetEnchaTextNormal(equipNumber_, detailButtons->orderEnchaByGroup);
  // Clearing the flag here also stops the timer in OnUpdate, which would otherwise run on and play
  // the cancel sound after the tap.
  if (std::exchange(changeEquipFlag_, false)) ChangeEquip(equipIndex);
}

void equipStatsWindow::ChangeEquip(EquipIndex equipIndex) {
  const EquipCell cell{equipNumber_, equipIndex};
  if (cell.IsOpen()) {
    SoundManager::PlaySubButton();
    menu_->OnClickGimloSlot(cell);
    return;
  }
  const int i = static_cast<int>(equipIndex);
  SoundManager::PlayCancel();
  // A tap during a shake would start the next one from a displaced lock, so the lock is put back
  // to its origin first.
  Node& lock = card->slots[i].lockOb->SetPosition({});
  lockAnims_[i].SetTween(Shake(lock, kLockShakeTime, kLockShakeStrength));
}

}  // namespace game
