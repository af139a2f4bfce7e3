#pragma once

#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/curve.hpp"
#include "engine/base/math.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// One value, or `{min, max}` for a random one between the two.
template <class T>
struct Varied {
  Varied(T value = {}) : min(value), max(value) {}
  Varied(T low, T high) : min(low), max(high) {}

  T min;
  T max;
};

struct ParticleBurst {
  float time = 0;
  Varied<int> count = 1;
};

/// A tapering band behind each particle.
struct ParticleTrail {
  /// How far back it reaches; 0 gives none.
  float seconds = 0;
  /// At the head, as a share of the particle's size.
  float width = 0.5f;
  Color color = kWhite;
};

/// How an emitter's particles are born, move and look. Lengths are in the node's units: cells in
/// the world, canvas units on a canvas. Name the fields in this order:
///
///     {.sprites = {Sprite::Load("fx/spark")}, .bursts = {{0, 12}}, .lifetime = {0.3f, 0.5f},
///      .size = 0.2f, .speed = {2, 4}, .gravity = {0, -9}}
struct ParticleSettings {
  /// Each particle shows a random one.
  std::vector<Sprite> sprites;
  /// Each particle goes through all of `sprites` in its life instead.
  bool animateSprites = false;

  // When.

  bool playOnEnable = false;
  bool loop = false;
  /// How long one round of emitting lasts. Without a rate or a loop it ends with the last burst.
  float duration = 1;
  /// Particles a second.
  Varied<float> rate = 0;
  /// `{{time, count}, ...}`
  std::vector<ParticleBurst> bursts;

  // Where: in a disc or ring, plus a box, around the node.

  float radius = 0;
  float innerRadius = 0;
  Vec2 box{};

  // How they start.

  Varied<float> lifetime = 1;
  /// The sprite's longer side.
  Varied<float> size = 1;
  /// Multiplied by the emitter's own colour.
  Varied<Color> color = kWhite;
  Varied<float> speed = 0;
  /// They leave within `spread` degrees around `direction` (90 is up).
  float direction = 90;
  float spread = 360;
  /// They leave straight away from the node instead; a negative speed gathers them in.
  bool outward = false;
  Varied<float> rotation = 0;
  /// Degrees a second.
  Varied<float> spin = 0;

  // How they go on.

  /// However the node is turned.
  Vec2 gravity{};
  /// How quickly they slow down, per second.
  float drag = 0;
  /// Turns the sprite's right side to where it is going.
  bool faceMotion = false;
  /// Factors over the life, whose time runs 0..1: `{{{0, 1}, {1, 0}}}` shrinks to nothing.
  Curve sizeOverLife{{{0, 1}}};
  Curve alphaOverLife{{{0.6f, 1}, {1, 0}}};
  ParticleTrail trail;

  /// They stay behind when the node moves.
  bool worldSpace = false;
  /// They go on while the game is paused.
  bool unscaled = false;
  int maxParticles = 500;
};

}  // namespace engine
