/*
 * Tallies the active drop icons by sprite name, skipping inactive children, so a test can compare
 * all drops at once.
 */
#include "block_test.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "ground/drops/drop_item.hpp"

namespace game {

std::map<std::string, int> BlockTest::Drops() const {
  std::map<std::string, int> drops;
  for (const Node* icon : DropItemCreator::Entity().GetNode().Children()) {
    if (icon->IsActive()) ++drops[icon->Require<dropItem>().sRenderer->GetSprite().Name()];
  }
  return drops;
}

}  // namespace game
