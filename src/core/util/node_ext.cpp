/*
 * Picks a random point by rolling each axis from 0 to the node's size and shifting back by half.
 */
#include "core/util/node_ext.hpp"

#include "engine/base/random.hpp"

namespace game {

Vec2 RecttransformExt::GetAreaPos(const Node& node) {
  const Vec2 size = node.Size();
  RandomStream& random = Random::Cosmetic();
  const float across = random.Float(0, size.x);
  return node.Position() + Vec2{across, random.Float(0, size.y)} - size / 2.f;
}

}  // namespace game
