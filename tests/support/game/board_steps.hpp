#pragma once

#include <string>

#include "support/game/game_driver.hpp"

namespace game {

/// Opens "items" or "settings" from the hanging board, which must be in view, and then a page.
void OpenPauseMenu(GameDriver& driver, const std::string& menu, const std::string& page = {});

/// Presses the pause menus' back button and waits for any animation to end.
void PressPauseBack(GameDriver& driver);

/// For a prepared save: a haniwa in the first slot, and two totems.
void EquipSampleCompanions();

}  // namespace game
