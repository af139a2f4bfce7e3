/*
 * Sends a game from one device to another through a transfer server run for the test, then checks
 * that it survives a save and a restart there. The old device lives in an inner block and is gone
 * before the new one starts, so the code, the ground and the ore counts are copied to the outer
 * scope first. Saves and bags are reached through globals, which speak for whichever device is
 * running.
 */
#include <algorithm>

#include "core/data/ore/ore_data.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"
#include "state/transfer/cloud_client.hpp"
#include "support/cloud_process.hpp"
#include "support/game/board_steps.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

constexpr float kNetworkPatience = 120;

class MovingHouseTest : public SceneTest {
 protected:
  void OpenTransferPage(GameDriver& device) const {
    CloudClient::Address() = server_.Url();
    OpenPauseMenu(device, "settings", "links");
    device.Tap("links/move_data");
  }

 private:
  CloudProcess server_;
};

TEST_F(MovingHouseTest, AGameMovesWithItsGroundAndNothingOfTheOldOneIsSavedOverIt) {
  constexpr int kCopper = 1;
  std::string code;
  std::vector<Cell> dugGround;
  int banked = 0;
  int carried = 0;
  {
    GameDriver oldDevice;
    // 77 keys mark the old game; the new device is started without them, so finding them there
    // shows that the save came over.
    oldDevice.StartPastTutorials([] { GeneralBagKey::AddKey(77); });
    oldDevice.DigDown(2);
    oldDevice.CollectDrops();
    // The haul of the run under way travels with the game.
    for (int i = 0; i < 3; ++i) groundBagUI::Entity().GetOre(OreDataList::Get(kCopper));
    banked = GeneralBagOre::GetOreCount(kCopper);
    // Counted from the bag instead of taken as 3, since the dig may have turned up copper of its
    // own.
    carried = static_cast<int>(
        std::ranges::count(groundBagUI::Entity().Contents().ores, OreDataList::Get(kCopper)));
    oldDevice.Tap("board/pull");
    oldDevice.WaitUntil([&] { return oldDevice.CanTap("board/settings"); });
    oldDevice.Wait(0.5f);
    OpenTransferPage(oldDevice);
    oldDevice.Tap("sender/open");
    oldDevice.TapWhenReady("send_start/yes");
    oldDevice.WaitUntilShown("send_end", kNetworkPatience);
    code = oldDevice.Text("send_end/code");
    dugGround = SaveManager::saveDataGroundBlock->blocksInfo.array;
  }

  GameDriver newDevice;
  newDevice.StartPastTutorials();
  OpenTransferPage(newDevice);
  newDevice.Tap("receiver/open");
  newDevice.Wait(0.2f);
  newDevice.Type("get_start/code", code);
  newDevice.Tap("get_start/yes");
  newDevice.WaitUntilShown("get_ok", kNetworkPatience);
  newDevice.HoldUntil("get_ok/yes", [&] { return newDevice.Hidden("get_ok"); });
  newDevice.WaitUntilShown("get_end", kNetworkPatience);

  // A player who carries on regardless is not told that the game was saved.
  newDevice.Wait(0.2f);
  newDevice.HoldUntil("get_end/dismiss", [&] { return newDevice.Hidden("get_end"); });
  while (!newDevice.CanTap("board/save")) PressPauseBack(newDevice);
  newDevice.Tap("board/save");
  newDevice.TapWhenReady("manual_save/yes");
  newDevice.Tap("manual_save/restart/close");

  // Makes the checks read what was saved, not what was left in memory.
  newDevice.Restart();
  EXPECT_GE(GeneralBagKey::GetKeyCount(), 77);
  // The carried ore is credited too: 2 banked and 3 in the bag make 5.
  EXPECT_EQ(GeneralBagOre::GetOreCount(kCopper), banked + carried);
  EXPECT_TRUE(SaveManager::saveDataGroundBlock->blocksInfo.array == dugGround);
}

}  // namespace
}  // namespace game
