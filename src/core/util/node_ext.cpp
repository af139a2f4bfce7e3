#include "core/util/node_ext.hpp"

#include "engine/base/random.hpp"

namespace game {

Vec2 RecttransformExt::GetAreaPos(const Node& node) {
  const Vec2 size = node.Size();
  return node.Position() + Vec2{Random::Float(0, size.x), Random::Float(0, size.y)} - size / 2.f;
}

}  // namespace game
