/*
 * Shoots the ore tree from its first sprouting to a fully blessed tree, along with its menus and
 * the fall past it from the sky. Most scenarios begin with StartWithTree, which gives an unlocked
 * tree, known enchants and an equipped case, and then change the one thing they are about. The
 * unlocking scenario instead earns the tree and watches it grow. The building's look is not
 * redrawn by a write to the save data, so code that changes levels or the case also calls the
 * look's update.
 */
#include <fmt/format.h>

#include "base/buildings/building_sites.hpp"
#include "core/data/ore/ore_data.hpp"
#include "gallery.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/deep_steps.hpp"
#include "support/game/ore_tree_steps.hpp"
#include "support/game/smith_steps.hpp"
#include "workshop/ore_tree/looks/ore_tree_look.hpp"

namespace game {
namespace {

void SetBlessLevels(int level) {
  std::ranges::fill(SaveManager::saveDataGeneral->oreBlessLvs, level);
}

/// A tree with every target known and a full case equipped.
void StartWithTree(Gallery& gallery, int blessLevel) {
  gallery.StartPastTutorials([blessLevel] {
    SaveManager::saveDataGeneral->oreTreeUnlocked = true;
    SetBlessLevels(blessLevel);
    std::vector<bool>& used = SaveManager::saveDataStatistics->EnchantUsedStatistics;
    used.assign(used.size(), true);
    std::ranges::fill(SaveManager::saveDataRuin->totemCounts, 1);
  });
  // The corners are inclusive, so this case spans 4 by 3 cells. The three ores start at different
  // cells inside it.
  const OreTreeCasePtr full = AddTreeCase({1, 1}, {4, 3});
  for (const auto& [id, start] : {std::pair{23, Cell{1, 1}}, {6, {3, 1}}, {4, {1, 2}}}) {
    full->SetOre(start, OreDataList::Get(id), false);
  }
  OreTreeCaseSetInfo::Equip(full);
  // The building was already standing when the case was equipped, so its look has to be told.
  gallery.Find<oreTreeLook>("ore_tree_building").UpdateWhenCaseChanged();
}

/// The largest case there can be, with every kind in it that finds room.
OreTreeCasePtr AddCrowdedTreeCase() {
  const OreTreeCasePtr crowded =
      AddTreeCase({0, 0}, {OreTreeCaseInfo::CaseWidth - 1, OreTreeCaseInfo::CaseHeight - 1});
  // Holds the open cells that no ore covers yet.
  BoolGrid free = crowded->GridIsOpenArray2D();
  for (const OreData* ore : OreDataList::Entity().Real()) {
    for (Cell middle : free.Cells()) {
      // Steps back by half the shape's length so that the shape is centred on the cell: with a
      // length of 3, middle {4, 4} gives start {3, 3}.
      const Cell start = middle - Cell(ore->shapeInfo.shapeLength() / 2);
      const std::vector<Cell> cells = ore->shapeInfo.CoveredCells(start, false);
      // Fails for a cell outside the case as well as for one that is taken, so an ore goes in
      // whole or not at all.
      if (!std::ranges::all_of(cells, [&](Cell cell) { return free.Holds(cell, true); })) continue;
      // Taking the cells before the next ore is tried prevents overlaps. The break below then ends
      // the walk over `free` as soon as it has changed, and keeps each ore to one copy. An ore
      // that fits nowhere is left out.
      for (Cell cell : cells) free[cell] = false;
      crowded->SetOre(start, ore, false);
      break;
    }
  }
  return crowded;
}

const GalleryScenario kUnlock("ore_tree_unlock", [](Gallery& gallery) {
  gallery.StartPastTutorials(EarnOreTree);
  gallery.Go(Direction::Left, 2);
  // Each wait counts from the shot before it, so the pictures come about 3.4, 4.2, 6.2, 7.9 and
  // 9.7 seconds in. A change to one wait shifts all the later ones.
  for (const auto& [wait, name] : {std::pair{3.4f, "seed"},
                                   {0.8f, "crush"},
                                   {2.f, "sparkle"},
                                   {1.7f, "sprout"},
                                   {1.8f, "tree"}}) {
    gallery.Wait(wait);
    gallery.Shot(name);
  }
  gallery.EnterBuilding(sites::kOreTree);
  gallery.Shot("hub");
});

const GalleryScenario kGrowth("ore_tree_growth", [](Gallery& gallery) {
  StartWithTree(gallery, 1);
  gallery.WarpTo({sites::kOreTree.column + 1, 0});
  auto& look = gallery.Find<oreTreeLook>("ore_tree_building");
  for (const int level : {1, 2, 4, 8, 15, 100}) {
    // The levels are only data until the look reads them, so both update calls must follow before
    // the wait. The last level gets five seconds, the others one.
    SetBlessLevels(level);
    look.SetValue();
    look.UpdateWhenCaseChanged();
    gallery.Wait(level == 100 ? 5 : 1);
    gallery.Shot(fmt::format("blessings_{}", level));
  }
  gallery.EnterBuilding(sites::kOreTree);
  gallery.Shot("hub");
});

const GalleryScenario kRuin("ore_tree_ruin", [](Gallery& gallery) {
  StartWithTree(gallery, 8);
  StageManager::ChangeStageMode(StageMode::Ruin);
  gallery.WarpTo({sites::kOreTree.column + 1, 0});
  gallery.Wait(1);
  gallery.Shot("tree");
});

const GalleryScenario kLargeCase("ore_tree_large_case", [](Gallery& gallery) {
  StartWithTree(gallery, 100);
  // Replaces the case that StartWithTree equipped. No look update is needed, as the shots are
  // taken inside the building.
  OreTreeCaseSetInfo::Equip(AddCrowdedTreeCase());
  gallery.EnterBuilding(sites::kOreTree);
  gallery.Shot("hub");
  gallery.Tap("ore_tree/open_set_ore");
  gallery.TapWhenReady("item_list/slot_0");
  gallery.Shot("choice");
  gallery.Tap("choose_case/decide");
  gallery.Wait(0.5f);
  gallery.Shot("lay");
  gallery.Tap("place_ores/open_shapes");
  gallery.Wait(0.4f);
  gallery.Shot("shapes");
});

const GalleryScenario kFall("ore_tree_sky_fall", [](Gallery& gallery) {
  StartWithTree(gallery, 100);
  // Marks the ending as already shown before the player reaches the last row.
  SaveManager::saveDataGeneral->alreadyShowEnding = true;
  StepOntoLastRow(gallery);
  const Node& player = PlayerManager::Entity().GetNode();
  // The player is still below the surface here, where y < 10 already holds. Waiting for y > 0
  // first makes the heights below count on the way down from the sky.
  gallery.WaitUntil([&] { return player.Position().y > 0; });
  for (const auto& [height, name] : {std::pair{10.f, "above"}, {4.2f, "through"}}) {
    gallery.WaitUntil([&, y = height] { return player.Position().y < y; });
    gallery.Shot(name);
  }
});

const GalleryScenario kMenu("ore_tree_menu", [](Gallery& gallery) {
  StartWithTree(gallery, 4);
  for (const OreData* ore : OreDataList::Entity().Real()) {
    // Mixes scarce and plentiful ores for the devote list: id 6 is divisible by 3 and gets 4, id 2
    // gets 274.
    GeneralBagOre::AddOre(ore, ore->DataID % 3 == 0 ? 4 : 137 * ore->DataID);
  }
  // Being added last, this is the case that OpenNewestTreeCase opens below. It has 3 by 2 cells,
  // from {1, 2} to {3, 3}, and the ores laid later start inside it.
  AddTreeCase({1, 2}, {3, 3});
  gallery.EnterBuilding(sites::kOreTree);
  gallery.Shot("hub");

  gallery.Tap("ore_tree/open_devote");
  gallery.Shot("devote");
  gallery.Tap("devote/list/ore_2");
  gallery.Shot("devote_detail");
  gallery.Tap("devote/list/ore_6");
  gallery.Tap("devote/detail/switch");
  gallery.Shot("devote_description");
  gallery.Tap("devote/open_all");
  gallery.Wait(0.5f);
  // This button is held for 0.8 seconds, not tapped.
  gallery.Hold("devote_all/decide_all", 0.8f);
  gallery.Shot("devote_all");
  gallery.Tap("devote_all/close");
  gallery.TapWhenReady("menus/back");

  gallery.Tap("ore_tree/open_select_bless");
  gallery.TapWhenReady("item_list/slot_1");
  gallery.Shot("equip_case");
  gallery.Tap("menus/back");

  OpenNewestTreeCase(gallery);
  PlaceOre(gallery, 5, {2, 2});
  gallery.Shot("lay");
  gallery.Tap("place_ores/open_shapes");
  gallery.Wait(0.4f);
  gallery.Shot("shapes");
  gallery.Tap("shape_list/shape_2");
  gallery.Wait(0.4f);
  PlaceOre(gallery, 2, {3, 2});
  gallery.Wait(0.4f);
  gallery.Shot("full_set");
});

}  // namespace
}  // namespace game
