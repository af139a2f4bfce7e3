/*
 * Sells upgrades for ruin coins and keeps the purse on the page up to date. The menu redoes values
 * and buttons at each opening, since coins and tutorials may have changed in between. A slot that
 * sells a level rewrites its own value, then has the menu refresh all the buttons, because they
 * depend on the same purse. The purse label follows the coin count through a listener.
 */
#include "base/upgrade_ruin/upgrade_ruin_menu.hpp"

#include "base/shop_parts/buy_button.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/value_anim_text.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

void upgradeRuinSlot::InitSet(buildingMenu_UpgradeRuin& menu) {
  menu_ = menu;
  button->button->OnLongPressListener.Subscribe(this, &upgradeRuinSlot::OnClickDecide);
}

void upgradeRuinSlot::UpdateValue() {
  const int lv = UpgradeInfoRuin::CurrentLv(upgradeType);
  const auto value = [this](int level, bool last) {
    return UpgradeInfoRuin::GetValueStrByType(upgradeType, level, last);
  };
  // At level 0 this upgrade shows a word in place of a value and its successor.
  if (upgradeType == UpgradeInfoRuin::UpgradeTypeRuin::EnhanceHaniwa && lv == 0) {
    valueText->SetText(Localize("Building_UpgradeRuin", "Unlock"));
  } else if (UpgradeInfoRuin::IsMaxLv(upgradeType)) {
    valueText->SetText(value(lv, true));
  } else {
    // At level 1 this joins the value of level 1, the sprite and the value of level 2. The flag is
    // true for the part that ends the text.
    valueText->SetText(value(lv, false) + "<sprite=0>" + value(lv + 1, true));
  }
}

// The order of the tests matters: an unplayed tutorial hides the price however many coins there
// are, and the maximum is ruled out before a price is looked up.
void upgradeRuinSlot::UpdateButton() {
  const bool open = TutorialManager::TutorialPlayed(openTutorial);
  lockOb->SetActive(!open);
  if (!open) return button->ShowNothing();
  if (UpgradeInfoRuin::IsMaxLv(upgradeType)) return button->ShowMax();
  const int price = UpgradeInfoRuin::GetCurentUpgradePrice(upgradeType);
  button->ShowPrice(price, GeneralBagRuinCoin::HaveEnough(price));
}

void upgradeRuinSlot::OnClickDecide() {
  // Read once, before the level goes up, so that the amount tested is also the amount paid.
  const int price = UpgradeInfoRuin::GetCurentUpgradePrice(upgradeType);
  if (!GeneralBagRuinCoin::HaveEnough(price)) return;
  SoundManager::PlayOneShot(SoundList::Entity().shopSound);
  GeneralBagRuinCoin::Use(price);
  ++UpgradeInfoRuin::CurrentLv(upgradeType);
  UpdateValue();
  menu_->UpdateAllSlotsButton();
}

void buildingMenu_UpgradeRuin::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  for (const auto& slot : slots) slot->InitSet(*this);
  // The label gets its starting sum here, because the listener runs only at later changes.
  ruincoinText->InitSet(GeneralBagRuinCoin::GetSum());
  // The second argument tells the label whether the page is on screen at the time of the change.
  GeneralBagRuinCoin::OnChangeSumListener.Subscribe(
      this, [this] { ruincoinText->SetValue(GeneralBagRuinCoin::GetSum(), GetNode().IsShown()); });
}

void buildingMenu_UpgradeRuin::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  UpdateAllValues();
  UpdateAllSlotsButton();
}

void buildingMenu_UpgradeRuin::UpdateAllSlotsButton() {
  for (const auto& slot : slots) slot->UpdateButton();
}

void buildingMenu_UpgradeRuin::UpdateAllValues() {
  for (const auto& slot : slots) slot->UpdateValue();
}

}  // namespace game
