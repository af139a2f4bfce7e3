/*
 * Runs the menu's start screen: wires each button to its content, locks contents by ruin upgrade
 * and applies the chosen haniwa when the menu closes.
 */
#include "workshop/haniwa/haniwa_menu.hpp"

#include "core/buttons/custom_button.hpp"
#include "player/companions/player_pet_haniwas.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "workshop/haniwa/haniwa_screens.hpp"

namespace game {
namespace {

using Upgrade = UpgradeInfoRuin::UpgradeTypeRuin;

// A value of 0 means locked. Content without a lockOb must not be passed in, which is why OpenMenu
// leaves out slots.
void CheckUnlock(const buildingMenu_Haniwa::Content& content, Upgrade upgrade) {
  const bool open = UpgradeInfoRuin::GetCurrentValue(upgrade) > 0;
  content.button->SetInteractable(open);
  content.lockOb->SetActive(!open);
}

}  // namespace

void buildingMenu_Haniwa::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  for (const Content& content : {slots, enhance, coinSmith}) {
    content.screen->InitSet();
    content.button->OnClickListener.Subscribe(content.screen.Get(), &HaniwaMenuMain::OpenMenu);
  }
}

void buildingMenu_Haniwa::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  // Checked on each opening, so an upgrade gained since the last visit takes effect.
  CheckUnlock(enhance, Upgrade::EnhanceHaniwa);
  CheckUnlock(coinSmith, Upgrade::CoinSmithHaniwa);
}

void buildingMenu_Haniwa::CloseMenu() {
  BuildingMenuBase::CloseMenu();
  // Companions and equipment are brought up to date here, after whatever was changed in the
  // contents.
  playerPetHaniwas::Entity().SetHaniwas();
  playerEquipInfo::Entity().SetEquip(true);
}

}  // namespace game
