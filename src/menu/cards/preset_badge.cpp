/*
 * Puts a preset's name on a badge, or hides the badge.
 */
#include "menu/cards/preset_badge.hpp"

#include "engine/text/label.hpp"
#include "state/inventory/myset_manager.hpp"

namespace game {

void ShowPresetName(Label& label, int mysetIndex) {
  label.GetNode().Parent()->SetActive(mysetIndex >= 0);
  // GetMySet is asked only for an index of 0 or more.
  if (mysetIndex >= 0) label.SetText(MysetManager::GetMySet(mysetIndex).setName);
}

}  // namespace game
