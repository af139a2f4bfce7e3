/*
 * Sets up the drop creator with its sprites and a builder for the icons in its pool. Each icon is
 * a hidden node with a glow behind two renderers, one for ordinary items and one for amulets.
 */
#include "ground/drops/drops_scene.hpp"

#include "ground/drops/drop_item.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"

namespace game {
namespace {

dropItem& BuildIcon(Node& parent) {
  Node& node = parent.AddChild("drop").SetActive(false);
  auto& item = node.Add<dropItem>();
  AddWorldSprite(node, "fx/glow", world_order::kDrop)
      .SetSize({1.1f, 1.1f})
      .SetColor(Color::Hex(0xfff3c8, 0.55f));
  item.sRenderer =
      node.AddChild("icon").SetScale(0.7f).Add<SpriteRenderer>(Sprite(), world_order::kDrop + 1);
  // Shares its order with the ordinary picture, which is blank whenever this one is shown.
  item.amuletSRen = node.AddChild("amulet").SetScale(0.7f).SetActive(false).Add<SpriteRenderer>(
      Sprite(), world_order::kDrop + 1);
  return item;
}

}  // namespace

void BuildDrops(Node& parent) {
  auto& drops = parent.AddChild("drops").Add<DropItemCreator>();
  // Must be set before OnCreate runs, as that copies the template into the pool.
  drops.itemTemplate = BuildIcon;
  drops.ruinCurseSprite = Sprite::Load("items/curse");
  drops.ruinHolySprite = Sprite::Load("items/holy");
}

}  // namespace game
