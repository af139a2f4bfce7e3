/*
 * Prepares the item menu on opening and runs its warp home, which is paid for by watching an ad. A
 * long press shows the ad, and only a completed one leads to the warp.
 */
#include "board/item/item_menu.hpp"

#include "board/services/ads_manager.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/pause/sub_board_menu_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "state/inventory/ruin_finds.hpp"

namespace game {

void subBoardMenu_Item::OpenMenu() {
  SubBoardMenuBase::OpenMenu();
  settingWarp->SetReadyStats();
  SetButtonUsable(*equipHaniwaButton, HasMetHaniwa());
  SetButtonUsable(*equipTotemButton, HasMetTotem());
}

void settingWarp::OnFirstFrame() {
  warpButton->OnLongPressListener.Subscribe(this, &settingWarp::ShowAd);
}

// Picks one state: at home, ready, or waiting for an ad; with a building menu open, all are
// hidden. A missing menu manager counts as no open menu, and an unset atHome as not being home.
void settingWarp::SetReadyStats() {
  const bool offered = !(buildingMenuManager && buildingMenuManager->WhileOpenMenu());
  // Home already, an ad would buy nothing: the card says where the warp serves instead.
  const bool home = atHome && atHome();
  const bool ready = AdsManager::Entity().adsReward->IsReady();
  explaTextOb->SetActive(offered);
  warpButton->GetNode().SetActive(offered && !home && ready);
  whileReadyOb->SetActive(offered && !home && !ready);
  if (atHomeOb) atHomeOb->SetActive(offered && home);
}

void settingWarp::ShowAd() {
  SoundManager::PlayButton();
  AdsManager::Entity().adsReward->ShowRewardAd([this](bool completed) {
    if (completed) {
      Warp();
    } else {
      // An ad broken off gives no warp, so the card is refreshed to match whether another is
      // ready.
      SetReadyStats();
    }
  });
}

void settingWarp::Warp() {
  // Closing the menus is handed to warpHome as a callback, so it decides when that happens.
  warpHome([] { SubBoardMenuManager::Entity().ForceCloseAllMenu(); });
}

}  // namespace game
