/*
 * Brings a game to the shops by editing its saves as it starts, and plays a change of ground
 * through the driver.
 */
#include "support/game/shop_steps.hpp"

#include "core/motion/screen_cover.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kDepthRewardCount = 16;

}  // namespace

void StartWithAllShops(GameDriver& driver, const Action& editSaves) {
  driver.StartPastTutorials([editSaves] {
    SaveDataGeneral& general = *SaveManager::saveDataGeneral;
    general.applyUpdateRuinAction = false;
    general.ReachHeightRecord = -GROUNDHEIGHT;
    general.DepthRewardReceivedCount = kDepthRewardCount;
    // Runs last, so that the caller's edits win over the values above.
    if (editSaves) editSaves();
  });
}

void ChangeGround(GameDriver& driver, const Aim& button) {
  driver.HoldUntil(button, ScreenCover::IsActive);
  // The cover has to be seen active first, or this wait could end before the change had begun.
  driver.WaitUntil([] { return !ScreenCover::IsActive(); }, 30);
  driver.DismissNotices();
  driver.WaitUntil([&] { return driver.CanTap("arrows/down"); });
}

}  // namespace game
