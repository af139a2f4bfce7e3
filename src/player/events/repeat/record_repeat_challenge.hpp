#pragma once

#include "core/scene/scene_entity.hpp"

namespace game {

/// Keeps the record of a race to the bottom of a new ground: its time, its boxes and its ores. It
/// also counts the ores of the ruin.
class recordRepeatChallenge final : public SceneEntity<recordRepeatChallenge> {
 public:
  static constexpr float timePerCount = 0.01f;

  static bool ActiveRecording();
  /// Starts a race. The ore count is the caller's to reset.
  void ActivateRecord();

  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  /// Seconds not yet turned into counts.
  float timeElapsed_ = 0;
  /// Time spent in the background, or asleep, is no part of the race. The first frame back may
  /// carry all of it.
  bool inBackground_ = false;
  bool backFromBackground_ = false;
};

}  // namespace game
