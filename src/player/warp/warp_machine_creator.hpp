#pragma once

#include "core/scene/scene_entity.hpp"
#include "engine/audio/audio_clip.hpp"

namespace game {

class playerModel;

/// Shows the warp machines of the current ground and carries out every warp of the game.
class warpMachineCreator final : public SceneEntity<warpMachineCreator> {
 public:
  /// What a warp shows while the screen is dark.
  enum class BeforeWarpEvent { None, Review, Ad };

  /// What a warp asks of the rest of the game. The two shows run `after` however they end.
  struct Services {
    std::function<bool()> IsAdReady = [] { return false; };
    Action PauseGameSave;
    std::function<void(Action after)> ShowIntAd;
    std::function<void(Action after)> RequestReview;
  };

  /// The way out of the ruin's reward room.
  static constexpr Cell RuinOneWayWarpPos{0, -503};
  static constexpr int ShowAdWarpCount = 5;
  static constexpr int RequestReviewHeight = -400;

  Template<Node> machineTemplate;
  Template<Node> oneWayTemplate;
  Ref<Node> parent;
  AudioClip warpSound;
  Ref<game::playerModel> playerModel;
  /// The column of the warp building.
  int homeColumn = 0;
  Services services;

  /// Where every warp home ends.
  static Cell GroundWarpPos() { return {Entity().homeColumn, 0}; }
  static std::string EventName(BeforeWarpEvent event);

  void InitCreate();
  void CreateMachine(Cell cell);
  void DestroyAllMachines();
  /// Fades out, runs `afterFadeMethod`, which may be empty, moves the player and fades in again.
  /// It runs on real time, so also from a pause menu.
  void WarpPlayer(Cell target, Action afterFadeMethod, bool ignoreBeforeWarpEvent);

  void OnCreate() override;

 private:
  BeforeWarpEvent DueEvent() const;
  Routine Warp(Cell target, Action afterFadeMethod, BeforeWarpEvent event);
  Routine PlayEvent(BeforeWarpEvent event);

  bool waitFadeOut_ = false;
  bool whileEvent_ = false;
};

}  // namespace game
