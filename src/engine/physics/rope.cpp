/*
 * Builds a rope as a row of child nodes whose bodies have no shape and are each tied to the one
 * above.
 */
#include "engine/physics/rope.hpp"

#include "engine/physics/body.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

// Of the end's mass. Much lighter links would stretch under it.
constexpr float kLinkMassShare = 0.15f;

}  // namespace

Rope HangRope(Node& parent, const RopeSettings& settings) {
  // Needs at least one link.
  const float linkLength = settings.length / static_cast<float>(settings.links);
  Rope rope;
  // One more point than links: 6 links make 7 points, the first static.
  for (int i = 0; i <= settings.links; ++i) {
    Node& point = parent.AddChild("point").SetPosition({0, -linkLength * static_cast<float>(i)});
    Body& body = point.Add<Body>(BodySettings{
        .isStatic = i == 0,
        .mass = settings.endMass * (i == settings.links ? 1 : kLinkMassShare),
        .gravityScale = settings.gravityScale,
        .damping = settings.damping,
    });
    // rope.end is still the previous point here, and empty for the first.
    if (rope.end) body.TieTo(*rope.end, linkLength);
    rope.points.push_back(point);
    rope.end = body;
  }
  return rope;
}

}  // namespace engine
