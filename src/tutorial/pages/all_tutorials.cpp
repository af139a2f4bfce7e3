#include "tutorial/pages/all_tutorials.hpp"

#include "tutorial/pages/amulets/amulet_tutorials.hpp"
#include "tutorial/pages/digging/digging_tutorials.hpp"
#include "tutorial/pages/equipment/equipment_tutorials.hpp"
#include "tutorial/pages/first_steps/start_tutorial.hpp"
#include "tutorial/pages/home/home_tutorials.hpp"
#include "tutorial/pages/smith/smith_tutorials.hpp"

namespace game {

void AddAllTutorials(TutorialBook& book) {
  AddStartTutorial(book);
  AddAmuletTutorials(book);
  AddChipTutorials(book);
  AddAmuletTileTutorials(book);
}

}  // namespace game
