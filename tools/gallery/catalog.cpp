/*
 * Takes pictures of the catalog pages, the list of tutorials to replay and the shared best time.
 * The catalog scenario starts from a save with nearly everything met and goes through the pages in
 * turn, returning to the catalog menu between them.
 */
#include "gallery.hpp"
#include "state/save/save_manager.hpp"
#include "state/share/record_share_buttons.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/catalog_samples.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

void MeetNearlyEverything() {
  // Everything is marked as met first and single entries are cleared after it; in the other order
  // the gaps would be filled again. The pages then show missing entries beside known ones.
  MeetEverything();
  SaveDataStatistics& statistics = *SaveManager::saveDataStatistics;
  statistics.GetOre[4] = 0;
  statistics.GetAmulets[2] = 0;
  statistics.DestroyedNBlock[3] = 0;
  statistics.EnchantUsedStatistics[4] = false;
  SaveManager::saveDataRuin->totemCounts[1] = 1;
}

const GalleryScenario kCatalog("catalog_pages", [](Gallery& gallery) {
  gallery.StartPastTutorials(MeetNearlyEverything);
  gallery.Shot("board");
  OpenPauseMenu(gallery, "catalog");
  gallery.Shot("menu");
  gallery.Tap("catalog/open_ores");
  gallery.Shot("ores");
  gallery.Tap("ores/switch");
  gallery.Tap("ores/full_set");
  gallery.ScrollTo("ores/card_24");
  gallery.Shot("blessings");
  gallery.Tap("ores/switch");
  gallery.ScrollTo("ores/card_1");
  gallery.Shot("amulets");
  for (const std::string page : {"blocks", "enchants", "groups", "parts", "totems"}) {
    // The press comes first because each pass begins on the page that the one before left open;
    // the first pass leaves the ores page.
    PressPauseBack(gallery);
    gallery.Tap("catalog/open_" + page);
    if (page == "enchants" || page == "groups") gallery.Tap(page + "/card_1");
    if (page == "parts") gallery.ScrollTo("parts/card_13");
    gallery.Wait(0.4f);
    gallery.Shot(page);
  }
});

const GalleryScenario kReplay("catalog_replay", [](Gallery& gallery) {
  // TutorialPlayed gives a reference, so this marks one tutorial as not yet played.
  gallery.StartPastTutorials([] { TutorialManager::TutorialPlayed(TutorialName::Bag) = false; });
  OpenPauseMenu(gallery, "settings");
  gallery.Shot("settings");
  gallery.Tap("settings/open_tutorials");
  gallery.Shot("list");
});

const GalleryScenario kBestTime("share_best_time", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    SaveManager::saveDataGeneral->alreadyShowEnding = true;
    SaveManager::saveDataGeneral->bestReachTime = NormalReachTime(123456);
  });
  gallery.EnterBuilding(sites::kStatistics);
  gallery.Tap("statistics/tab_1");
  gallery.Shot("button");
  auto& share = gallery.Find<shareButtonTime>("best_time/share");
  // The text is filled in by hand, as the share button is never tapped here. Picture mode can stay
  // on, since the scenario ends with this shot.
  share.SetText();
  ShareManager::SetObjsSSMode(true, share.GetNode(), share);
  gallery.Shot("picture");
});

}  // namespace
}  // namespace game
