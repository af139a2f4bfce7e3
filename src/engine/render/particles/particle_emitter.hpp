#pragma once

#include <vector>

#include "engine/base/event.hpp"
#include "engine/render/graphic.hpp"
#include "engine/render/particles/particle_settings.hpp"

namespace engine {

/// Particles, in the world or on a canvas: `node.Add<ParticleEmitter>(ParticleSettings{...})`.
/// `Play`, `Stop` and `Clear` also reach the emitters below its node, so several make one effect.
/// Hiding it clears it. It never draws on the game's random numbers.
class ParticleEmitter : public Graphic {
 public:
  explicit ParticleEmitter(ParticleSettings given = {}, int sortingOrder = 0);

  /// May be changed at any time; particles keep what they were born with.
  ParticleSettings settings;
  /// Another emitter, whose particles are born at its own rate wherever this one's are flying.
  /// `Play` and `Stop` leave it alone.
  Ref<ParticleEmitter> wake;
  /// Raised when it has stopped emitting and its last particle has gone, or it is hidden before.
  Event<> Stopped;

  /// Starts a round of emitting from its beginning; the particles that are there stay.
  void Play();
  /// Stops emitting and lets the particles live out their time.
  void Stop();
  /// Removes the particles.
  void Clear();
  /// Makes so many particles at once, playing or not.
  void Emit(int count);

  /// Emitting, or with particles left.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Paint(Painter& painter) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
    float spritePick = 0;     // 0..1
    std::vector<Vec2> trail;  // Earlier positions, the latest first.
  };

  std::vector<ParticleEmitter*> Family() const;
  void EmitOverTime(float seconds);
  int DueAtRate(float seconds);
  void Spawn(Vec2 centre);
  void Move(float seconds);
  void FeedWake(float seconds);
  void PaintTrail(Painter& painter, const Particle& particle, float size, float alpha,
                  float scale) const;

  std::vector<Particle> particles_;
  float time_ = 0;
  float owed_ = 0;  // The fraction of a particle that the rate has not yet paid out.
  bool emitting_ = false;
  bool busy_ = false;
};

}  // namespace engine
