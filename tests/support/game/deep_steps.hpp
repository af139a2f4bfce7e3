#pragma once

#include "support/game/game_driver.hpp"

namespace game {

/// Puts the player over an opened cell of the normal ground's last row and steps down onto it.
void StepOntoLastRow(GameDriver& driver, int column = 1);
/// The same through the roof of the ruin's reward room.
void StepIntoRewardRoom(GameDriver& driver);
/// Waits until the fall from the last row has ended in the street.
void WaitForLanding(GameDriver& driver);

}  // namespace game
