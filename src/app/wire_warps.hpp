#pragma once

namespace game {

struct BoardScene;
class GameManager;
class warpMachineCreator;

/// Gives the warps their home, their ads and the store review, and the pause board its warp home.
void ConnectWarps(warpMachineCreator& warps, GameManager& game, const BoardScene& board);

}  // namespace game
