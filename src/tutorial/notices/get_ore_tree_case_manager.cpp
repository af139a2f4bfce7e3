/*
 * Puts a found case into the bag and then presents it. Depending on a setting, PlayGetOreTreeCase
 * queues a notice or calls the short display; for a queued case, RealPlayGetOreTreeCase later runs
 * the window until the player closes it.
 */
#include "tutorial/notices/get_ore_tree_case_manager.hpp"

#include "state/inventory/general_bag_items.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/items/views/info_fav_component.hpp"
#include "state/items/views/item_views.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"

namespace game {

void GetOreTreeCaseManager::PlayGetOreTreeCase(OreTreeCasePtr caseInfo) {
  GeneralBagOreTreeCase::AddCase(caseInfo);
  if (!SaveManager::saveDataSetting->skipGetVesselWindow) {
    ScreenTopNoticeManager::Entity().SetAnimInList(GetOreTreeCaseAnimInfo{std::move(caseInfo)});
  } else if (getVesselShortDisplay) {
    getVesselShortDisplay();
  }
}

void GetOreTreeCaseManager::RealPlayGetOreTreeCase(OreTreeCasePtr caseInfo) {
  StartRoutine(OpenWindow(std::move(caseInfo)));
}

// The pointer is held by value, so the case outlives every wait while the window is open.
Routine GetOreTreeCaseManager::OpenWindow(OreTreeCasePtr caseInfo) {
  caseImg->SetDisplay(*caseInfo);
  getOreTreeCaseWindowFav->SetInfo(caseInfo);
  co_await Pause();
  co_await Appear();
  co_await RealSeconds(0.3f);
  co_await StayUntilClosed();
  Release();
}

}  // namespace game
