#pragma once

#include "engine/audio/audio_clip.hpp"
#include "player/events/event_aids.hpp"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace game {

class playerModel;
class SkyFallOreTreeAnimManager;

/// The way home from the last row: the player drops out of the bottom of the ground, turns up high
/// in the sky and lands in the middle of the street. Their cell changes only at the very end.
class skyFallAnim final : public Component {
 public:
  /// Starts something that the fall waits for.
  using WhileFallMethod = std::function<RoutineHandle()>;

  FieldControls controls;
  Ref<game::playerModel> playerModel;
  /// The gradient at the horizon, and the plain colour above it.
  Ref<SpriteRenderer> skySRenderer;
  Ref<SpriteRenderer> highSkySRenderer;
  /// Its children are sprites that come out of the dark with the sky.
  Ref<Node> skyDecor;
  /// The air rushing past, the stars under the ground, and the clouds in the sky.
  Ref<ParticleEmitter> windParticle;
  Ref<ParticleEmitter> starParticle;
  Ref<ParticleEmitter> cloudParticle;
  Ref<ParticleEmitter> landingParticle;
  AudioClip startFallSound;
  AudioClip windSound;
  AudioClip landingSound;
  Ref<SkyFallOreTreeAnimManager> skyFallOreTreeAnimManager;

  /// The first step runs before the player falls, the second while they hang in the sky. Either
  /// may be empty.
  void PlayAnim(WhileFallMethod whileFallMethod0, WhileFallMethod whileFallMethod1);

 private:
  Routine FallAnim(WhileFallMethod whileFallMethod0, WhileFallMethod whileFallMethod1);
  Routine DropOut();
  Routine EnterSky();
  Routine Land();
  /// From 0, the darkness under the ground, to 1, the day.
  void SetDaylight(float share) const;

  Color skyColor_;
  Tween spin_;
};

}  // namespace game
