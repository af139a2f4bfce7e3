/*
 * Runs the page of coin upgrades and the offer that takes the place of the zoom slot. InitSet
 * brings the page in line with the save without animation, while OpenMenu and SetAllButtons start
 * the animated changes. A slot reports its purchase to SetAllButtons, which redoes the prices and
 * picks what follows. The routines hold the screen cover while they animate, and UnlockAmulet
 * hands over to the scene that swaps the buildings.
 */
#include "base/upgrade/upgrade_menu.hpp"

#include <algorithm>

#include "base/shop_parts/buy_button.hpp"
#include "base/upgrade/upgrade_slot.hpp"
#include "base/upgrade/upgrade_to_amulet.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/data/common/common_data.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "player/camera/ground_zoom_ui.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

using enum UpgradeInfo::UpgradeType;

void buildingMenu_Upgrade::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  for (const auto& slot : slots) {
    slot->InitSet(*this);
    slot->SetValueText();
  }
  if (UpgradeInfo::ZoomIsUnlocked()) groundZoomUI->UnlockZoomButton();
  if (SaveManager::saveDataGeneral->openedUpgradeAmuletSlot) {
    // The offer was opened earlier, so it is put in its final state at once. Without the scale of
    // 1 it would be active but still have no size.
    ZoomSlot().SetActive(false);
    unlockAmuletSlot->SetActive(true).SetScale(1);
  }
  HideEarnedLocks();
  amuletButton->button->OnLongPressListener.Subscribe(this, &buildingMenu_Upgrade::UnlockAmulet);
  upgradeToAmulet->CheckOnStart();
  whatIsAmuletButton->OnClickListener.Subscribe(
      [] { TutorialManager::ForcePlayTutorial(TutorialName::WhatIsSecretUpgrade, 0); });
}

void buildingMenu_Upgrade::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  // The type is ignored when nothing was bought, so `Bag` only fills the place.
  SetAllButtons(false, Bag);
  TutorialManager::PlayTutorial(TutorialName::Upgrade, 1);
  whatIsAmuletButton->GetNode().SetActive(
      std::ranges::all_of(std::array{Bag, EquipSlot, Zoom}, UpgradeInfo::IsMaxLv));
  // The saved flag, set at the end of the routine, keeps the animation from playing at later
  // openings.
  if (UpgradeInfo::ZoomIsUnlocked() && !SaveManager::saveDataGeneral->openedUpgradeAmuletSlot) {
    StartRoutine(OpenAmuletSlot());
  }
}

// The offers are paid from the same coins, so one purchase can make the others too dear, and each
// button is redone. The rest runs only when the purchase brought its type to the maximum.
void buildingMenu_Upgrade::SetAllButtons(bool onUpgrade, UpgradeType type) {
  for (const auto& slot : slots) slot->SetUpgradeButton();
  amuletButton->ShowPrice(OpenAmuletPrice, GeneralBagCoin::HaveEnoughCoin(OpenAmuletPrice));
  if (!onUpgrade || !UpgradeInfo::IsMaxLv(type)) return;

  if (type == Zoom) {
    if (std::ranges::all_of(slots, [](const auto& slot) { return slot->isMaxLv(); })) {
      StartRoutine(OpenAmuletSlot());
    }
  } else if (unlockAmuletSlot->IsActive()) {
    // The zoom was handled above, so the type is a valid index into the three locks.
    StartRoutine(DropLock(amuSlotLockObs[static_cast<size_t>(type)]));
  } else {
    // The offer is not on screen yet, so its locks are set without animation.
    HideEarnedLocks();
  }
}

Node& buildingMenu_Upgrade::ZoomSlot() const { return slots[static_cast<size_t>(Zoom)]->GetNode(); }

bool buildingMenu_Upgrade::AnyLockShown() const {
  return std::ranges::any_of(amuSlotLockObs, [](const auto& lock) { return lock->IsActive(); });
}

// With slots 0 and 2 at their maximum, only lock 1 stays and the cover with it. Once all three are
// there, the cover goes too.
void buildingMenu_Upgrade::HideEarnedLocks() {
  for (int i = 0; i < kLockCount; ++i) amuSlotLockObs[i]->SetActive(!slots[i]->isMaxLv());
  amuSlotCoverOb->SetActive(AnyLockShown());
}

Routine buildingMenu_Upgrade::DropLock(Ref<Node> lock) {
  ScreenCover::SetActive(true);
  co_await Seconds(0.4f);
  SoundManager::PlayOneShot(SoundList::Entity().unlockKeySound, 0.7f);
  // The beat is not awaited and runs while the fade waits: 0.4 s of pause, 0.4 s of delay and 0.4
  // s of fading make 1.2 s for one lock.
  TweenMethod::DoBeat(lock, 1.2f, 0.2f);
  lock->Require<Image>().SetSprite(CommonData::Entity().keylockEmptyOpenSprite);
  co_await FadeTo(lock->Require<CanvasGroup>(), 0, 0.4f).Delayed(0.4f);
  // Must come before the test below, which would otherwise count this lock as still shown.
  lock->SetActive(false);
  if (!AnyLockShown()) {
    co_await FadeTo(amuSlotCoverOb->Require<CanvasGroup>(), 0, 0.4f);
    amuSlotCoverOb->SetActive(false);
  }
  ScreenCover::SetActive(false);
}

Routine buildingMenu_Upgrade::OpenAmuletSlot() {
  co_await Seconds(0.8f);
  ScreenCover::SetActive(true);
  co_await Shake(ZoomSlot(), 0.7f, 10.f, 15);
  co_await ScaleTo(ZoomSlot(), 0.f, 0.4f).Eased(Ease::InBack);
  ZoomSlot().SetActive(false);
  co_await ScaleTo(unlockAmuletSlot->SetActive(true), 1.f, 0.5f)
      .Eased(Ease::OutBack)
      .Delayed(0.7f)
      .OnStart([this] { SoundManager::PlayOneShot(openAmuSlotSound, 0.7f); });
  // Set after the animation, so that a routine cut short is played again at the next opening.
  SaveManager::saveDataGeneral->openedUpgradeAmuletSlot = true;
  ScreenCover::SetActive(false);
}

void buildingMenu_Upgrade::UnlockAmulet() {
  GeneralBagCoin::UseCoin(OpenAmuletPrice);
  // Set before the scene starts. CheckOnStart reads it, so the workshop does not depend on the
  // scene reaching its end.
  SaveManager::saveDataGeneral->amuletUnlocked = true;
  SoundManager::PlayOneShot(SoundList::Entity().shopSound);
  upgradeToAmulet->PlayOpenAnim();
  amuletButton->button->autoSetLooks = false;
  amuletButton->ShowNothing();
  amuletButton->priceText->SetText(openedAmuletLocStr);
}

}  // namespace game
