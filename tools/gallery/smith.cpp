/*
 * Runs the smith's screens through forging, case making, recycling, reinforcing, combining and
 * alchemy, with shots timed to catch animations midway. Two kinds of start feed them: the
 * first-visit scripts begin with little more than ores and coins, while StartAsVeteran adds sample
 * items, hammers and a high smith level. Cases are put straight into the bag and ores are then
 * placed on their cells. On the later screens, going back to the smith's menu is what makes the
 * next function's button reachable.
 */
#include "base/smith/smith_building.hpp"
#include "base/smith/smith_level_info.hpp"
#include "core/data/ore/ore_data.hpp"
#include "gallery.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/sample_items.hpp"
#include "support/game/smith_steps.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {
namespace {

void StockOres() {
  // Amounts fall as the ID rises: 39 of ore 1, 6 of ore 12. An ID of 14 or more would give zero or
  // less, so the formula must change if such an ore is added.
  for (const int id : {1, 2, 3, 4, 5, 7, 8, 11, 12}) {
    GeneralBagOre::AddOre(OreDataList::Get(id), 42 - 3 * id);
  }
  GeneralBagCoin::AddCoin(12480);
}

// Starts the game first and stocks it afterwards, so these amounts and levels go on top of
// whatever the start has set up. Call it before entering the smith.
void StartAsVeteran(Gallery& gallery) {
  gallery.StartPastTutorials([] { SaveManager::saveDataGeneral->recycleMeterCount = 1; });
  StockBagWithSamples();
  StockOres();
  GeneralBagResmithHammer::Add(3);
  smithLevelInfo::CurrentLv() = 46;
  smithLevelInfo::CurrentExp() = 3;
  SaveManager::saveDataStatistics->CreatedGimloCount = 40;
  auto& seen = SaveManager::saveDataStatistics->EnchantUsedStatistics;
  // Passing the present size keeps the list's length while marking each enchant as used.
  seen.assign(seen.size(), true);
}

// The pause counts from the previous step, so a row of calls adds up: a longer pause in one delays
// the shots after it.
void ShotAfter(Gallery& gallery, float seconds, std::string_view name) {
  gallery.Wait(seconds);
  gallery.Shot(name);
}

const GalleryScenario kFirstVisit("smith_first", [](Gallery& gallery) {
  gallery.StartPastTutorials(StockOres);
  gallery.EnterBuilding(sites::kSmith);
  ShotAfter(gallery, 0.5f, "start");
  AddBlockCase({2, 2}, {4, 4});
  auto& played = SaveManager::saveDataGeneral->TutorialPlayed;
  // Reset after StartPastTutorials, which would otherwise have the last word, and before the case
  // is opened, so both tutorials count as unplayed on the placing screen.
  played[static_cast<int>(TutorialName::SmithDecideAtk)] = false;
  played[static_cast<int>(TutorialName::EnchantGroup)] = false;
  OpenNewestCase(gallery);
  ShotAfter(gallery, 0.8f, "drag");
  PlaceOre(gallery, 12, {3, 3});
  ShotAfter(gallery, 0.3f, "tap");
});

// The card that teaches placing ores, over the screen whose guiding finger waits for it.
const GalleryScenario kFirstPlacingCard("smith_first_card", [](Gallery& gallery) {
  gallery.StartPastTutorials(StockOres);
  gallery.EnterBuilding(sites::kSmith);
  AddBlockCase({2, 2}, {4, 4});
  SaveManager::saveDataGeneral->TutorialPlayed[static_cast<int>(TutorialName::GimloSmithSetOre)] =
      false;
  OpenNewestCase(gallery);
  gallery.WaitUntilShown("tutorial/advance");
  ShotAfter(gallery, 0.5f, "card");
});

const GalleryScenario kShut("smith_shut", [](Gallery& gallery) {
  gallery.StartPastTutorials();
  // The <= is deliberate in effect: it runs once more than the limit, leaving one case too many.
  // The smith is then shot from outside, without entering.
  for (int i = 0; i <= building_Smith::GimloCaseLimitCount; ++i) AddBlockCase({2, 2}, {4, 4});
  gallery.WalkToColumn(sites::kSmith.column);
  ShotAfter(gallery, 0.6f, "too_many_cases");
});

const GalleryScenario kForging("smith_forge", [](Gallery& gallery) {
  StartAsVeteran(gallery);
  // Holds a reference to the case that AddBlockCase has made, so the enchant set below lands on
  // that very case and not on a copy. Its cell {2, 3} is the one the first ore is placed on later.
  GimloCaseInfo& made = *AddBlockCase({1, 2}, {5, 4});
  made.hasBEn = true;
  made.bEnSts = Enchant("CriticalDamageUp", 2);
  made.bEnGrid = {2, 3};
  gallery.EnterBuilding(sites::kSmith);
  UnlockSmithFunctions();
  ShotAfter(gallery, 0.5f, "start");
  gallery.Tap("smith/open_maker");
  gallery.TapWhenReady("item_list/slot_0");
  ShotAfter(gallery, 0.3f, "cases");
  gallery.Tap("choose_case/decide");
  PlaceOre(gallery, 5, {2, 3});
  PlaceOre(gallery, 4, {2, 2});
  PlaceOre(gallery, 2, {3, 3});
  gallery.Shot("placing");
  // A piece rides a cell above the finger, whatever part of its square it fills.
  gallery.Press("place_ores/bag/ore_4");
  gallery.MoveFinger("place_ores/cell_4_5", 0.2f);
  gallery.Shot("carrying");
  // Let go off the case, it flies back to its slot.
  gallery.MoveFinger(Vec2(540, 260), 0.2f);
  // Only 0.12 s pass before the shot, short enough to catch the piece still on its way back.
  gallery.Release();
  ShotAfter(gallery, 0.12f, "refused");
  PlaceOre(gallery, 5, {5, 3});
  PlaceOre(gallery, 1, {5, 2});
  ShotAfter(gallery, 0.5f, "full");
  gallery.Tap("place_ores/create");
  // Measured from the tap on create, the shots fall at 0.4 s, 0.85 s and 2.3 s. The card has no
  // fixed time: the script waits until its take button works.
  ShotAfter(gallery, 0.4f, "flight");
  ShotAfter(gallery, 0.45f, "blow");
  ShotAfter(gallery, 1.45f, "stars");
  gallery.WaitUntil([&] { return gallery.CanTap("result/take"); });
  ShotAfter(gallery, 0.5f, "card");
  gallery.Tap("result/reforge");
  ShotAfter(gallery, 0.5f, "reforge");
});

const GalleryScenario kCases("smith_cases", [](Gallery& gallery) {
  StartAsVeteran(gallery);
  gallery.EnterBuilding(sites::kSmith);
  UnlockSmithFunctions();
  gallery.Tap("smith/open_mold");
  gallery.Shot("mold_empty");
  gallery.Tap("mold/ore_3");
  gallery.Slide("mold/slider", 16);
  ShotAfter(gallery, 0.3f, "mold");
  gallery.Tap("menus/back");
  gallery.Tap("smith/open_cast");
  gallery.Tap("cast/ore_4");
  ShotAfter(gallery, 0.3f, "cast");
  gallery.Hold("cast/decide", 1.2f);
  ShotAfter(gallery, 1.5f, "made");
  // The window showing the new case has to be closed before the back button can be reached, hence
  // the waiting tap that follows.
  gallery.Tap("cast/new_case/close");
  gallery.TapWhenReady("menus/back");
  gallery.Tap("smith/open_recycle");
  // Both passes do the same thing to whichever item is first in the list. The second is shot as
  // the reward; StartAsVeteran has already put recycleMeterCount at 1.
  for (const char* name : {"recycle", "reward"}) {
    gallery.TapWhenReady("item_list/slot_0");
    gallery.Hold("recycle/decide", 1.2f);
    ShotAfter(gallery, 1, name);
  }
});

const GalleryScenario kBench("smith_bench", [](Gallery& gallery) {
  StartAsVeteran(gallery);
  // Four spare gimlos, as many as the bench has slots to fill below: one root and three materials.
  for (const int ore : {1, 11, 12, 13}) {
    AddSpareGimlo({Enchant("DigPowerUp"), Enchant("CriticalDamageUp", 2)}, ore);
  }
  gallery.EnterBuilding(sites::kSmith);
  UnlockSmithFunctions();
  gallery.Tap("smith/open_reinforce");
  gallery.Shot("empty");
  for (const char* slot : {"root", "material_0", "material_1", "material_2"}) {
    FillBenchSlot(gallery, std::string("reinforce/") + slot, 0);
  }
  gallery.Shot("ready");
  gallery.Tap("menus/back");
  gallery.Tap("smith/open_combine");
  FillBenchSlot(gallery, "combine/material_0", 0);
  gallery.Shot("combine");
  gallery.Tap("menus/back");
  gallery.Tap("smith/open_alchemy");
  gallery.Shot("alchemy_empty");
  gallery.Tap("alchemy/from");
  // Both ores of the exchange are in stock from StockOres: 18 of ore 8 and 33 of ore 3.
  gallery.Tap("alchemy/ore_8");
  gallery.Tap("alchemy/to");
  gallery.Shot("alchemy_list");
  gallery.Tap("alchemy/ore_3");
  gallery.Shot("alchemy");
});

}  // namespace

}  // namespace game
