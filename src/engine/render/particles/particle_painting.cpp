/*
 * Paints an emitter's live particles as one turned quad each, with the trail laid down first as a
 * strip of quads so that the particle is drawn over it. Particles are only read here: size and
 * alpha are worked out on each paint from age and the curves in `settings`, so a changed curve
 * also shows on particles already flying.
 */
#include <algorithm>

#include "engine/render/painter.hpp"
#include "engine/render/particles/particle_emitter.hpp"

namespace engine {
namespace {

const Sprite& SpriteAt(const std::vector<Sprite>& sprites, float share) {
  static const Sprite plain;
  if (sprites.empty()) return plain;
  // With 4 sprites a share of 0.5 gives index 2; a share of exactly 1 gives 4, which the next line
  // holds to 3.
  const auto index = static_cast<size_t>(share * static_cast<float>(sprites.size()));
  return sprites[std::min(index, sprites.size() - 1)];
}

void DrawTurned(Painter& painter, const Sprite& sprite, Vec2 centre, float size, float degrees,
                Color color) {
  const Vec2 pixels = sprite ? sprite.Size() : Vec2(1);
  // Scales the longer side to `size` and keeps the proportions: 64 x 32 pixels at size 2 become 2
  // x 1.
  const Vec2 extent = pixels * (size / std::max(pixels.x, pixels.y));
  const Vec2 pivot = sprite ? sprite.Pivot() : Vec2(0.5f);
  const Vec2 right = Rotated({1, 0}, degrees);
  const Affine placing{right * extent.x, Vec2(-right.y, right.x) * extent.y, centre};
  // Taking the pivot off first makes the quad turn about it and puts it exactly on `centre`.
  const auto corner = [&](Vec2 uv) { return Vertex{placing.Apply(uv - pivot), uv, color}; };
  painter.DrawQuad(sprite, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

}  // namespace

void ParticleEmitter::Paint(Painter& painter) {
  if (particles_.empty()) return;
  if (settings.worldSpace) painter.UseSceneSpace();
  const float scale = settings.worldSpace ? 1 : PixelsPerUnit();

  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * settings.sizeOverLife.Evaluate(life);
    Color color = particle.color * GetColor();
    color.a *= settings.alphaOverLife.Evaluate(life);
    float degrees = particle.rotation;
    if (settings.faceMotion) {
      degrees += std::atan2(particle.velocity.y, particle.velocity.x) / kDegToRad;
    }

    PaintTrail(painter, particle, size, color.a, scale);
    DrawTurned(painter,
               SpriteAt(settings.sprites, settings.animateSprites ? life : particle.spritePick),
               particle.position * scale, size * scale, degrees, color);
  }
}

// Of the particle's looks the trail takes the size and final alpha, but not the colour.
void ParticleEmitter::PaintTrail(Painter& painter, const Particle& particle, float size,
                                 float alpha, float scale) const {
  Vertex left;
  Vertex right;
  bool begun = false;
  Vec2 from = particle.position;
  for (size_t i = 0; i < particle.trail.size(); ++i) {
    const Vec2 to = particle.trail[i];
    if (to == from) continue;
    // Half the band's width, at right angles to the step; a step of zero length cannot be
    // normalised, hence the skip above.
    const Vec2 across =
        glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * (size * settings.trail.width / 2);
    const auto edge = [&](Vec2 point, float side, float strength) {
      const Color color = settings.trail.color;
      return Vertex{(point + across * side * strength) * scale,
                    {},
                    color.WithAlpha(color.a * alpha * strength)};
    };
    if (!std::exchange(begun, true)) {
      left = edge(from, 1, 1);
      right = edge(from, -1, 1);
    }
    // Narrows and fades the band together: four points get 0.75, 0.5, 0.25 and 0.
    const float strength =
        1 - static_cast<float>(i + 1) / static_cast<float>(particle.trail.size());
    const Vertex nextLeft = edge(to, 1, strength);
    const Vertex nextRight = edge(to, -1, strength);
    painter.DrawQuad({}, {left, nextLeft, nextRight, right});
    // The next quad starts on this same edge, so a bend leaves no gap.
    left = nextLeft;
    right = nextRight;
    from = to;
  }
}

}  // namespace engine
