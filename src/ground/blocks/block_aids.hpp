#pragma once

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

// What several kinds of block ask about the player, and the sounds that they share.

namespace game {

Cell PlayerCell();
/// The square of the distance in cells.
int SqrDistanceToPlayer(Cell pos);
/// Whether debris at the cell is worth showing.
bool IsNearPlayer(Cell pos);

/// The angle that turns a picture's top side to the player.
float AngleFacingPlayer(Cell pos);

AudioClip WoodDigSound();
AudioClip WoodDestroySound();
AudioClip StoneDigSound();
AudioClip StoneDestroySound();

}  // namespace game
