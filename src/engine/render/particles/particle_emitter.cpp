/*
 * Spawns, moves and retires particles, one step in each late update. `Play`, `Stop` and `Clear`
 * act on the emitters gathered from the node, while `Emit` adds to this one alone. `emitting_`
 * says that new particles are due over time; `busy_` keeps the updates running, and `Stopped` is
 * raised when it falls. A step moves the old particles, emits new ones, then feeds the wake, an
 * emitter that spawns along the paths of these particles.
 */
#include "engine/render/particles/particle_emitter.hpp"

#include <algorithm>
#include <utility>

#include "engine/base/random.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/clock.hpp"

namespace engine {
namespace {

constexpr size_t kTrailPoints = 10;
constexpr float kShortestTime = 0.01f;

template <class T>
T Pick(const Varied<T>& range) {
  return Lerp(range.min, range.max, Random::Cosmetic().Float(0, 1));
}

// The square root of the area factor evens out an uneven scale: 2 by 8 gives 4. A mirrored
// transform has a negative determinant, hence the absolute value.
float ScaleOf(const Affine& transform) { return std::sqrt(std::abs(transform.Determinant())); }

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings given, int sortingOrder)
    : settings(std::move(given)) {
  raycastTarget = false;
  SetSortingOrder(sortingOrder);
}

std::vector<ParticleEmitter*> ParticleEmitter::Family() const {
  std::vector<ParticleEmitter*> family;
  GetNode().CollectBelow(family);
  return family;
}

void ParticleEmitter::Play() {
  for (ParticleEmitter* emitter : Family()) {
    // The wake is driven by `FeedWake` and must not also emit on its own.
    if (emitter == wake.Get()) continue;
    emitter->emitting_ = emitter->busy_ = true;
    emitter->time_ = 0;
  }
}

void ParticleEmitter::Stop() {
  for (ParticleEmitter* emitter : Family()) emitter->emitting_ = false;
}

// Emission goes on if it was running; only the particles alive now are dropped.
void ParticleEmitter::Clear() {
  for (ParticleEmitter* emitter : Family()) emitter->particles_.clear();
  Changed();
}

void ParticleEmitter::Emit(int count) {
  if (count <= 0) return;
  for (int i = 0; i < count; ++i) Spawn({});
  Changed();
}

void ParticleEmitter::OnEnable() {
  Graphic::OnEnable();
  if (settings.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Graphic::OnDisable();
  emitting_ = false;
  particles_.clear();
  // The flag is cleared before the event, and an emitter that was idle raises none.
  if (std::exchange(busy_, false)) Stopped.Raise();
}

void ParticleEmitter::OnLateUpdate() {
  if (!busy_) return;
  const float seconds = settings.unscaled ? Clock::RealDelta() : Clock::Delta();
  // Particles stand still while the game is paused.
  if (seconds > 0) Changed();
  // Moving comes before emitting, so new particles are neither moved nor aged in the step that
  // spawns them.
  Move(seconds);
  if (emitting_) EmitOverTime(seconds);
  if (wake) FeedWake(seconds);
  busy_ = IsPlaying();
  if (!busy_) Stopped.Raise();
}

void ParticleEmitter::EmitOverTime(float seconds) {
  // Each step covers the times from `from` up to, but not including, the new `time_`. A burst at
  // 0.5 thus fires once in the step from 0.49 to 0.51, and a step of zero length fires none.
  const float from = std::exchange(time_, time_ + seconds);
  bool burstsLeft = false;
  for (const ParticleBurst& burst : settings.bursts) {
    if (burst.time >= time_) {
      burstsLeft = true;
    } else if (burst.time >= from) {
      Emit(Random::Cosmetic().Int(burst.count.min, burst.count.max + 1));
    }
  }
  Emit(DueAtRate(seconds));

  // A burst set later than the duration holds the round open. Without a rate, an emitter that does
  // not loop ends with its last burst instead of waiting for the duration.
  const bool roundOver = time_ >= settings.duration && !burstsLeft;
  if (!settings.loop) {
    emitting_ = settings.rate.max > 0 ? !roundOver : burstsLeft;
  } else if (roundOver) {
    time_ = 0;
  }
}

int ParticleEmitter::DueAtRate(float seconds) {
  // Fractions carry over: at 20 per second, steps of 0.125 owe 2.5 each, so the first spawns 2 and
  // the next 3.
  owed_ += std::max(0.f, Pick(settings.rate)) * seconds;
  const int due = FloorToInt(owed_);
  owed_ -= static_cast<float>(due);
  return due;
}

void ParticleEmitter::Spawn(Vec2 centre) {
  // Beyond the limit, particles are dropped, not postponed.
  if (ParticleCount() >= settings.maxParticles) return;
  RandomStream& random = Random::Cosmetic();
  const Vec2 radial = Rotated({1, 0}, random.Float(0, 360));
  // Drawing the square of the distance spreads particles evenly by area: for radius 2, a quarter
  // of them fall within radius 1, which is a quarter of the disc.
  const float distance = std::sqrt(
      random.Float(settings.innerRadius * settings.innerRadius, settings.radius * settings.radius));
  const Vec2 inBox = settings.box * Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
  const float angle = settings.direction + settings.spread * random.Float(-0.5f, 0.5f);

  Particle particle{
      .position = centre + radial * distance + inBox,
      .velocity = (settings.outward ? radial : Rotated({1, 0}, angle)) * Pick(settings.speed),
      .color = Pick(settings.color),
      .size = Pick(settings.size),
      .rotation = Pick(settings.rotation),
      .spin = Pick(settings.spin),
      .lifetime = std::max(kShortestTime, Pick(settings.lifetime)),
      .spritePick = random.Float(0, 1),
  };
  // Converted once at birth, so the particle no longer follows the node.
  if (settings.worldSpace) {
    const Affine& transform = GetNode().WorldTransform();
    particle.position = transform.Apply(particle.position);
    particle.velocity = transform.ApplyToVector(particle.velocity);
    particle.size *= ScaleOf(transform);
  }
  particles_.push_back(std::move(particle));
  busy_ = true;
}

void ParticleEmitter::Move(float seconds) {
  const Affine& transform = GetNode().WorldTransform();
  // Gravity keeps its world direction; for local particles the inverse transform turns it, so they
  // fall the same way on a rotated node.
  Vec2 gravity = settings.gravity * ScaleOf(transform);
  if (!settings.worldSpace) gravity = transform.Inverse().ApplyToVector(gravity);
  // Exponential slowing makes two half steps brake as much as one whole step.
  const float slowing = std::exp(-settings.drag * seconds);
  const float trailStep = settings.trail.seconds / kTrailPoints;

  for (Particle& particle : particles_) {
    const float before = std::exchange(particle.age, particle.age + seconds);
    // A point is added when the age passes a multiple of the step: with 0.1, going from 0.18 to
    // 0.23 does so. It is the position before this move, newest first.
    if (trailStep > 0 && std::ceil(before / trailStep) < std::ceil(particle.age / trailStep)) {
      particle.trail.insert(particle.trail.begin(), particle.position);
      // With long frames, fewer points cover the same time.
      const float fitting = settings.trail.seconds / std::max(trailStep, seconds);
      particle.trail.resize(std::min<size_t>(particle.trail.size(), CeilToInt(fitting)));
    }
    particle.velocity = (particle.velocity + gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::FeedWake(float seconds) {
  // Drawn once per step and spent on every particle, so the wake's rate counts per particle.
  const int due = wake->DueAtRate(seconds);
  for (const Particle& particle : particles_) {
    // `Spawn` expects a centre in the wake's own space, so places go through world space.
    const Vec2 place =
        settings.worldSpace ? particle.position : GetNode().ToWorld(particle.position);
    for (int i = 0; i < due; ++i) wake->Spawn(wake->GetNode().ToLocal(place));
  }
}

}  // namespace engine
