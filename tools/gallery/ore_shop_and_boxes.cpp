/*
 * Shoots the ore shop during a sale and the box tent with no boxes, a few, many, and a full bag of
 * cases. StartWithBoxes prepares the save data and the boxes, and each box scenario then enters
 * the same building to see what that stock brings up. Boxes are opened with scripted random
 * numbers where the picture needs a certain content.
 */
#include "core/data/ore/ore_data.hpp"
#include "engine/base/random.hpp"
#include "gallery.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/smith_steps.hpp"

namespace game {
namespace {

void StartWithBoxes(Gallery& gallery, int count) {
  gallery.StartPastTutorials([count] {
    SaveManager::saveDataStatistics->CreatedGimloCount = 1;
    SaveManager::saveDataStatistics->EnchantUsedStatistics[0] = true;
    SaveManager::saveDataGeneral->ReachHeightRecord = -420;
    // Ranks repeat in threes and each box lies seven deeper than the last: box 4 has rank 1 and
    // depth -28.
    for (int i = 0; i < count; ++i)
      GeneralBagTreasureBox::AddBox(static_cast<BoxRank>(i % 3), -7 * i);
  });
}

const GalleryScenario kOreShop("ore_shop", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    // Integer division gives plenty of the first ores and few of the last: 3000 of id 1, 120 of id
    // 5 and 9 of id 18.
    for (int id = 1; id < 19; ++id) GeneralBagOre::AddOre(OreDataList::Get(id), 3000 / (id * id));
  });
  gallery.EnterBuilding(sites::kOreShop);
  // The repeated names are meant: the amount and ore_5 are tapped twice each.
  for (const char* name : {"ore_2", "amount", "amount", "ore_5", "ore_5"}) {
    gallery.Tap(std::string("ore_shop/") + name);
  }
  gallery.Wait(0.4f);
  gallery.Shot("counter");
  gallery.Hold("ore_shop/sell", 0.9f);
  gallery.Shot("sold");
});

const GalleryScenario kBoxes("boxes", [](Gallery& gallery) {
  StartWithBoxes(gallery, 14);
  gallery.WalkToColumn(sites::kBoxOpen.column + 1);
  gallery.Wait(1);
  gallery.Shot("tent");
  gallery.EnterBuilding(sites::kBoxOpen);
  for (int i = 0; i < 6; ++i) {
    if (i == 3) gallery.Shot("opening");
    // Scripted numbers are set just before the tap that uses them, so an extra random draw in
    // between would change what the box holds.
    if (i == 1) Random::ScriptInts({1});   // Coins.
    if (i == 2) Random::ScriptInts({15});  // Ore.
    if (i == 5) Random::ScriptInts({40});  // An enchanted case.
    gallery.Tap("box_open/box_" + std::to_string(i));
    gallery.Wait(0.7f);
  }
  gallery.Wait(0.3f);
  gallery.Shot("opened");
  // Box 5 was opened with the enchanted case, and this second tap brings that case up.
  gallery.Tap("box_open/box_5");
  gallery.Wait(0.5f);
  gallery.Shot("case");
});

const GalleryScenario kNoBoxes("boxes_none", [](Gallery& gallery) {
  StartWithBoxes(gallery, 0);
  gallery.EnterBuilding(sites::kBoxOpen);
  gallery.Shot("empty");
});

const GalleryScenario kCasesFull("boxes_cases_full", [](Gallery& gallery) {
  StartWithBoxes(gallery, 2);
  while (!GeneralBagGimloCase::CaseOverLimit()) AddBlockCase({2, 2}, {4, 4});
  // The loop above has already filled the case bag past its limit, which is what the notice is
  // about.
  gallery.EnterBuilding(sites::kBoxOpen);
  gallery.Shot("notice");
});

const GalleryScenario kBigChest("boxes_big", [](Gallery& gallery) {
  StartWithBoxes(gallery, 60);
  gallery.EnterBuilding(sites::kBoxOpen);
  gallery.Shot("ready");
  gallery.Tap("big_chest/tap_area");
  gallery.Wait(7.4f);
  gallery.Shot("burst");
  gallery.WaitUntilShown("menus/back");
  gallery.Wait(0.5f);
  gallery.Shot("result");
});

}  // namespace
}  // namespace game
