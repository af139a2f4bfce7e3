/*
 * Shows and sells the levels of one upgrade. A long press pays, raises the level and redoes the
 * slot's own text, then tells the menu, which refreshes the buttons of the whole page.
 */
#include "base/upgrade/upgrade_slot.hpp"

#include "base/shop_parts/buy_button.hpp"
#include "base/upgrade/upgrade_menu.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "player/camera/ground_zoom_ui.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {

void upgradeSlot::InitSet(buildingMenu_Upgrade& menu) {
  menu_ = menu;
  upgradeButton->button->OnLongPressListener.Subscribe(this, &upgradeSlot::OnPressUpgrade);
}

void upgradeSlot::SetValueText() {
  const auto value = [this](int lv) {
    return std::to_string(UpgradeInfo::GetValueByType(upgradeType, lv));
  };
  // At level 2 below the maximum this gives the value of level 2, the sprite and the value of
  // level 3. At the maximum there is no next level to show.
  valueText->SetText(value(currentLv()) + (isMaxLv() ? "" : "<sprite=0>" + value(currentLv() + 1)));
}

void upgradeSlot::SetUpgradeButton() {
  if (isMaxLv()) return upgradeButton->ShowMax();
  upgradeButton->ShowPrice(Price(), GeneralBagCoin::HaveEnoughCoin(Price()));
}

void upgradeSlot::OnPressUpgrade() {
  // The maximum is tested first, so no price is looked up for a level that does not exist.
  if (isMaxLv() || !GeneralBagCoin::HaveEnoughCoin(Price())) return;
  SoundManager::PlayOneShot(SoundList::Entity().shopSound);
  // Must come before the level is raised: Price() reads the current level, and would then charge
  // for the next one.
  GeneralBagCoin::UseCoin(Price());
  ++UpgradeInfo::CurrentLv(upgradeType);
  if (upgradeType == UpgradeInfo::UpgradeType::Zoom) menu_->groundZoomUI->UnlockZoomButton();
  SetValueText();
  menu_->SetAllButtons(true, upgradeType);
}

}  // namespace game
