/*
 * Starts the two ghosts' actions in turn, 0.5 and 3 seconds into the sequence, and on reset puts
 * both back.
 */
#include "tutorial/pages/ruin/ghost_pages.hpp"

namespace game::TutorialContents {

void ghost1::CreateSeq() {
  windowBase::CreateSeq();
  seq.After(0.5f, [this] { ghost1PartsList[0]->Action(); })
      .After(2.5f, [this] { ghost1PartsList[1]->Action(); })
      .Wait(2.5f);
}

void ghost1::ResetValueMethod() {
  for (const Ref<ghost1Parts>& parts : ghost1PartsList) parts->ResetValue();
}

}  // namespace game::TutorialContents
