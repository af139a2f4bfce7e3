#pragma once

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace game {

class gameClearWindow;
class reachDeepTimer;
class ruinRewardRoomAnim;
class skyFallAnim;

/// Watches the bottom of both grounds: opens the last gate, sends the player home from the last
/// row, and starts the ruin's reward room.
class LastDepthChecker final : public Component {
 public:
  static constexpr int rewardRoomTopYPos = -501;

  Ref<game::skyFallAnim> skyFallAnim;
  Ref<game::gameClearWindow> gameClearWindow;
  Ref<game::reachDeepTimer> reachDeepTimer;
  Ref<game::ruinRewardRoomAnim> ruinRewardRoomAnim;
  AudioClip rewardRoomBGM;

  void AfterPlayerMoved(Cell cell);
  /// Breaking one of the heal blocks over the last locks clears them all.
  void CheckHealBlock(Cell cell);
  void CheckNormal(Cell cell);
  void CheckRuin(Cell cell);

  void OnFirstFrame() override;
};

}  // namespace game
