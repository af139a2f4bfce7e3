/*
 * Fills one tutorial book by passing it to the functions of the features in turn. Nothing is shown
 * here, and the book stays the caller's. One call may add several tutorials, as the one for
 * amulets does, so a new tutorial in an existing group needs no change here, but a new group needs
 * its own call.
 */
#include "tutorial/pages/all_tutorials.hpp"

#include "tutorial/pages/amulets/amulet_tutorials.hpp"
#include "tutorial/pages/digging/digging_tutorials.hpp"
#include "tutorial/pages/equipment/equipment_tutorials.hpp"
#include "tutorial/pages/first_steps/start_tutorial.hpp"
#include "tutorial/pages/haniwa/haniwa_tutorials.hpp"
#include "tutorial/pages/home/home_tutorials.hpp"
#include "tutorial/pages/ore_tree/ore_tree_tutorials.hpp"
#include "tutorial/pages/ruin/ruin_tutorials.hpp"
#include "tutorial/pages/smith/smith_tutorials.hpp"

namespace game {

void AddAllTutorials(TutorialBook& book) {
  AddStartTutorial(book);
  AddOreTreeTutorials(book);
  AddDiggingTutorials(book);
  AddHealBlockTutorial(book);
  AddWarpMachineTutorial(book);
  AddHomeTutorials(book);
  AddForgingTutorials(book);
  AddEnchantTutorials(book);
  AddSmithServiceTutorials(book);
  AddEquipmentTutorials(book);
  AddDuplicateEnchantTutorial(book);
  AddGroundMakerTutorials(book);
  AddCurseTutorials(book);
  AddGhostTutorials(book);
  AddHaniwaTutorials(book);
  AddHaniwaSmithTutorials(book);
  AddTotemTutorials(book);
  AddAmuletTutorials(book);
  AddChipTutorials(book);
  AddAmuletTileTutorials(book);
}

}  // namespace game
