/*
 * Records the big moments of a run: placing warp machines, the ending, the race result and the
 * clearing of a ruin. Scripts seed records and machines, bring the player to the spot that sets
 * off the event, and then follow it by timed pauses. Where an event ends in a panel, WaitForButton
 * finds that end and ShootSharedPicture captures the panel as it looks when shared.
 */
#include "core/share/share_button.hpp"
#include "gallery.hpp"
#include "ground/light/ground_shadows.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/deep_steps.hpp"

namespace game {
namespace {

// Being tappable marks the end of the event; the extra 0.6 s lets the panel settle before it is
// shot.
void WaitForButton(Gallery& gallery, const char* path) {
  gallery.WaitUntil([&] { return gallery.CanTap(path); }, 30);
  gallery.Wait(0.6f);
}

// After the tap, sharing mode is switched on by hand for the shot and off again straight after.
// Without the second call the panel would stay in its picture layout while later steps look for
// the close button.
void ShootSharedPicture(Gallery& gallery, const char* path) {
  auto& share = gallery.Find<shareButton>(path);
  gallery.Tap(path);
  gallery.Wait(0.5f);
  ShareManager::SetObjsSSMode(true, share.GetNode(), share);
  gallery.Shot("shared");
  ShareManager::SetObjsSSMode(false, share.GetNode(), share);
}

const GalleryScenario kWarp("event_warp", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    // Two machines are carried and a third already stands at depth 14. The two long holds below
    // use up the carried pair, which leads to the "none_left" shot.
    SaveManager::saveDataBag->warpMachineCount = 2;
    SaveManager::saveDataGroundOther->warpMachinePosList = {{0, -14}};
    SaveManager::saveDataGeneral->WarpCountForAd = 4;
  });
  gallery.DigDown(2);
  // Press and Release are split so a shot fits in between: the button is held for 1.2 + 1.4 = 2.6
  // s, plus the time the shot takes.
  gallery.Press("warp/button");
  gallery.Wait(1.2f);
  gallery.Shot("placing");
  gallery.Wait(1.4f);
  gallery.Release();
  gallery.Shot("on_machine");
  gallery.DigDown(1);
  gallery.Hold("warp/button", 2.2f);
  gallery.DigDown(1);
  gallery.Shot("none_left");
  // Steps back up onto the cell where the second machine was placed, one above the last dig.
  gallery.Go(Direction::Up, 1);
  gallery.Hold("warp/button", 1.1f);
  gallery.Wait(1);
  gallery.Shot("before_ad");
});

const GalleryScenario kEnding("event_ending", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    SaveDataStatistics& record = *SaveManager::saveDataStatistics;
    record.playTime = {12, 5, 9};
    record.BlockDestroyedCount = 28'417;
    record.CreatedGimloCount = 164;
    // Marks the first 21 enchants as used, so the list must hold at least that many entries.
    std::fill_n(record.EnchantUsedStatistics.begin(), 21, true);
  });
  gallery.WarpTo({0, -997});
  GroundShadows::Entity().LightUpCircleArea({0, -997}, 6, false);
  StepOntoLastRow(gallery, 0);
  // Pauses add up from the step onto the last row: light at 2.5 s, title at 3.7 s, drop at 7.2 s,
  // dawn at 8.8 s.
  gallery.Wait(2.5f);
  gallery.Shot("light");
  gallery.Wait(1.2f);
  gallery.Shot("title");
  gallery.Wait(3.5f);
  gallery.Shot("drop");
  gallery.Wait(1.6f);
  gallery.Shot("dawn");
  WaitForButton(gallery, "ending/close");
  gallery.Shot("record");
  ShootSharedPicture(gallery, "ending/share");
  gallery.Wait(5);
  gallery.Tap("ending/close");
  gallery.Wait(2.8f);
  gallery.Shot("descent");
  gallery.Wait(1.55f);
  gallery.Shot("landing");
});

const GalleryScenario kRace("event_race", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    SaveDataGeneral& save = *SaveManager::saveDataGeneral;
    save.alreadyShowEnding = save.showRepeatClearInfo = true;
    save.repeatClear_reachTime = NormalReachTime(123'456);
    save.repearClear_getChestsCount = {128, 37, 9};
    save.repeatClear_getOreCountNormal = 4821;
    SaveManager::saveDataStatistics->ReachToDeepestHeightCount = 2;
  });
  StepOntoLastRow(gallery);
  gallery.Wait(5.8f);
  gallery.Shot("heading");
  WaitForButton(gallery, "race_result/close");
  gallery.Shot("result");
  ShootSharedPicture(gallery, "race_result/share");
});

const GalleryScenario kRuin("event_ruin", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    // Written during setup, so the ruin mode is chosen before the script begins to dig.
    StageManager::AccessStageMode() = StageMode::Ruin;
    SaveManager::saveDataBag->warpMachineCount = 1;
  });
  gallery.DigDown(1);
  gallery.Wait(1.7f);
  gallery.Shot("skull");
  StepIntoRewardRoom(gallery);
  WaitForButton(gallery, "reward_room/close");
  gallery.Shot("cleared");
  ShootSharedPicture(gallery, "reward_room/share");
  gallery.Wait(5);
  gallery.Tap("reward_room/close");
  gallery.Wait(1.5f);
  gallery.Shot("room");
  // Set between the two entries into the reward room, so the second one plays the clear event and
  // brings the panel up again.
  SaveManager::saveDataGroundOtherRuin->playClearEvent = true;
  StepIntoRewardRoom(gallery);
  WaitForButton(gallery, "reward_room/close");
  gallery.Shot("cleared_again");
  ShootSharedPicture(gallery, "reward_room/share");
});

}  // namespace
}  // namespace game
