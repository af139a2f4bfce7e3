#include "board/item/item_menu.hpp"

#include <algorithm>

#include "board/services/ads_manager.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/pause/sub_board_menu_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

bool AnyGot(const std::vector<int>& counts) {
  return std::ranges::any_of(counts, [](int count) { return count > 0; });
}

}  // namespace

bool HasMetHaniwa() {
  const SaveDataRuin& ruin = *SaveManager::saveDataRuin;
  return AnyGot(ruin.GetHaniwaBody) || AnyGot(ruin.GetHaniwaHead);
}

bool HasMetTotem() { return AnyGot(SaveManager::saveDataRuin->totemCounts); }

void subBoardMenu_Item::OpenMenu() {
  SubBoardMenuBase::OpenMenu();
  settingWarp->SetReadyStats();
  SetButtonUsable(*equipHaniwaButton, HasMetHaniwa());
  SetButtonUsable(*equipTotemButton, HasMetTotem());
}

void settingWarp::OnFirstFrame() {
  warpButton->OnLongPressListener.Subscribe(this, &settingWarp::ShowAd);
}

void settingWarp::SetReadyStats() {
  const bool offered = !(buildingMenuManager && buildingMenuManager->WhileOpenMenu());
  const bool ready = AdsManager::Entity().adsReward->IsReady();
  explaTextOb->SetActive(offered);
  warpButton->GetNode().SetActive(offered && ready);
  whileReadyOb->SetActive(offered && !ready);
}

void settingWarp::ShowAd() {
  SoundManager::PlayButton();
  AdsManager::Entity().adsReward->ShowRewardAd([this](bool completed) {
    if (completed) {
      Warp();
    } else {
      SetReadyStats();
    }
  });
}

void settingWarp::Warp() {
  warpHome([] { SubBoardMenuManager::Entity().ForceCloseAllMenu(); });
}

}  // namespace game
