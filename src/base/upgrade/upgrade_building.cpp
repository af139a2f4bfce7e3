/*
 * Spends a one-time flag in the save on the shop's first frame and, if the listed slots are all at
 * their maximum, shows the badge with its text.
 */
#include "base/upgrade/upgrade_building.hpp"

#include <algorithm>
#include <utility>

#include "base/upgrade/upgrade_slot.hpp"
#include "engine/text/label.hpp"
#include "state/save/save_manager.hpp"

namespace game {

void building_Upgrade::OnFirstFrame() {
  SaveDataGeneral& general = *SaveManager::saveDataGeneral;
  // The flag is cleared before the other tests, so a launch that shows nothing uses it up too.
  if (!std::exchange(general.showUpgradeNewFuncNotice, false) || general.amuletUnlocked) return;
  if (std::ranges::all_of(newFuncNoticeUpgradeSlots,
                          [](const auto& slot) { return slot->isMaxLv(); })) {
    newFuncLocStrEvent->SetText(newFuncLocStr);
    newOepnOb->SetActive(true);
  }
}

}  // namespace game
