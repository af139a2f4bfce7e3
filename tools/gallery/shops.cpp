/*
 * Walks through the shops and records how they look before, during and after purchases. Scripts
 * seed progress and money in the save, enter a building site and shoot it, often through Visit and
 * Buy. Several write to the save again halfway, while the player is outside, so that the next
 * entry shows another stage of progress.
 */
#include "gallery.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/shop_steps.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {
namespace {

// Names the shot after the site and leaves the player inside, so a caller can go on tapping there
// and decides itself when to leave.
void Visit(Gallery& gallery, const BuildingSite& site) {
  gallery.EnterBuilding(site);
  gallery.Shot(site.name);
}

// These buttons answer to a hold, not a tap. The wait afterwards lets the caller pick the moment
// of the next shot; 0 moves straight on.
void Buy(Gallery& gallery, const char* button, float wait) {
  gallery.Hold(button, 1.3f);
  gallery.Wait(wait);
}

const GalleryScenario kLadder("shops_ladder", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    SaveManager::saveDataGeneral->ReachHeightRecord = -212;
    SaveManager::saveDataGeneral->DepthRewardReceivedCount = 1;
  });
  // From the shaft the sign stands near the side, and its notice keeps to the screen.
  gallery.Wait(1);
  gallery.Shot("notice_from_shaft");
  // The names label three successive rewards in the order they come up. Nothing here selects a
  // reward, so the list must match that order, starting from a received count of 1.
  for (const char* name : {"item", "building", "function"}) {
    gallery.EnterBuilding(sites::kDepthReward);
    gallery.Shot(name);
    Buy(gallery, "depth_reward/receive", 0.3f);
    // The std::string is needed because two character pointers can't be joined with +.
    gallery.Shot(std::string(name) + "_received");
    gallery.LeaveBuilding();
  }
  gallery.Shot("sign");
  // Changed after the loop has left the building, so that the visit below starts from the new
  // record and count.
  SaveManager::saveDataGeneral->ReachHeightRecord = -999;
  SaveManager::saveDataGeneral->DepthRewardReceivedCount = 16;
  Visit(gallery, sites::kDepthReward);
});

const GalleryScenario kUpgrades("shops_upgrades", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    SaveManager::saveDataGeneral->UpgradeLvList = {10, 9, 4, 0};
    SaveManager::saveDataBag->CoinCount = 10'500;
  });
  Visit(gallery, sites::kUpgrade);
  Buy(gallery, "upgrade/zoom/buy", 0);
  Buy(gallery, "upgrade/equip_slot/buy", 0);
  gallery.LeaveBuilding();
  // The two purchases above only prepare this view: the shop is entered afresh and given three
  // seconds before the shot.
  gallery.EnterBuilding(sites::kUpgrade);
  gallery.Wait(3);
  gallery.Shot("locked");
  Buy(gallery, "upgrade/energy/buy", 1.5f);
  Buy(gallery, "upgrade/amulet/buy", 0.2f);
  gallery.Shot("bought");
  // The pauses add up from the end of the amulet hold: "bought" at 0.2 s, "smoke" at 3.8 s,
  // "first_amulet" at 5.5 s. Changing one shifts the later shots too.
  gallery.Wait(3.6f);
  gallery.Shot("smoke");
  gallery.Wait(1.7f);
  gallery.Shot("first_amulet");
});

const GalleryScenario kStreet("shops_street", [](Gallery& gallery) {
  StartWithAllShops(gallery, [] {
    SaveDataGeneral& general = *SaveManager::saveDataGeneral;
    general.alreadyShowEnding = true;
    general.EndOrbShopLvList = {12, 0, 8, 30, 3};
    general.bestReachTime = NormalReachTime(254'321);
    general.TutorialPlayed[static_cast<size_t>(TutorialName::HaniwaEncha)] = false;
    SaveManager::saveDataBag->EndOrbCount = 60;
    SaveManager::saveDataBag->CoinCount = 4200;
    SaveManager::saveDataStatistics->BlockDestroyedCount = 128'450;
    SaveManager::saveDataStatistics->GetCoinSum = 999'999'999;
    SaveManager::saveDataStatistics->GetChestCount = {1204, 310, 42};
    SaveManager::saveDataRuin->ruinCoinSum = 120;
    SaveManager::saveDataRuin->ruinUpgradeLvList = {1, 1, 2, 0};
    SaveManager::saveDataRuin->ruinClearCounts[1] = 3;
    SaveManager::saveDataGroundOther->warpMachinePosList = {{0, -45}, {3, -310}, {-2, -864}};
  });
  Visit(gallery, sites::kWarp);
  gallery.Tap("warp_shop/machine[1]");
  gallery.Shot("warp_chosen");
  for (const BuildingSite& site :
       {sites::kEndOrbShop, sites::kUpgradeRuin, sites::kBigGrave, sites::kStatistics}) {
    // Leaving comes first in the loop because the warp shop is still open on the first pass, and
    // because the statistics building has to stay open after the last pass for the tab taps below.
    gallery.LeaveBuilding();
    Visit(gallery, site);
  }
  gallery.Tap("statistics/tab_1");
  gallery.Wait(0.3f);
  gallery.Shot("feats");
  for (int i = 0; i < 20; ++i) gallery.Tap("statistics/best_time");
  gallery.Wait(0.5f);
  gallery.Shot("erase");
});

const GalleryScenario kMakers("shops_makers", [](Gallery& gallery) {
  StartWithAllShops(gallery,
                    [] { SaveManager::saveDataGroundOther->currentCaveReachRecord = -742; });
  Visit(gallery, sites::kGroundMaker);
  gallery.Hold("ground_maker/create", 2.1f);
  gallery.Wait(7);
  gallery.Shot("counting");
  // Waits until the down arrow can be tapped, so the next visit doesn't begin while the creation
  // is still running.
  gallery.WaitUntil([&] { return gallery.CanTap("arrows/down"); });
  Visit(gallery, sites::kGroundMakerRuin);
  ChangeGround(gallery, "ruin_maker/move");
  Visit(gallery, sites::kGroundMakerRuin);
  gallery.LeaveBuilding();
  // The rank and clear count are raised outside the building; the new entry then leaves room for
  // the five taps upwards.
  SaveManager::saveDataGroundOtherRuin->clearRuinRank = 6;
  SaveManager::saveDataRuin->ruinClearCounts[6] = 2;
  gallery.EnterBuilding(sites::kGroundMakerRuin);
  for (int i = 0; i < 5; ++i) gallery.Tap("ruin_maker/up");
  gallery.Shot("high_rank");
  gallery.LeaveBuilding();
  Visit(gallery, sites::kGroundMaker);
});

}  // namespace
}  // namespace game
