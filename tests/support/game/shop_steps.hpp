#pragma once

#include "support/game/game_driver.hpp"

namespace game {

/// Starts past the tutorials as a player who has been to the bottom and has received every depth
/// reward, so that all the shops stand. The rewards' items are not in the bag.
void StartWithAllShops(GameDriver& driver, const Action& editSaves = {});

/// Holds a ground maker's button, and waits until the new ground can be played.
void ChangeGround(GameDriver& driver, const Aim& button);

}  // namespace game
