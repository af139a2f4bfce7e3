#include "tutorial/pages/all_tutorials.hpp"

#include "tutorial/pages/first_steps/start_tutorial.hpp"

namespace game {

void AddAllTutorials(TutorialBook& book) { AddStartTutorial(book); }

}  // namespace game
