/*
 * Assembles the speech bubbles in which found amulets and ore tree cases appear over the player.
 * BuildShortDisplays makes one display for each of the two kinds and gives it a build function as
 * the template for its pool.
 */
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "player/hud/got_item/short_displays.hpp"
#include "player/hud/widget_scenes.hpp"

namespace game {
namespace {

/// A speech bubble whose tail is at the node, so that it grows and wobbles from there. Returns the
/// picture in it.
SpriteRenderer& BuildBubble(Node& node, std::string_view sprite, float scale) {
  constexpr Vec2 kSize{1.2f, 1.15f};
  constexpr float kTail = 0.16f;
  // The centre is at 0.16 + 1.15 / 2 = 0.735, which leaves 0.16 between the node and the bubble's
  // lower edge for the tail.
  Node& middle = node.AddChild("bubble").SetPosition({0.1f, kTail + kSize.y / 2});
  AddWorldSprite(middle, "ui/bubble", world_order::kText).SetSize(kSize);
  // The -0.1 undoes the bubble's shift to the right, so the tail stands straight above the node.
  AddWorldSprite(middle, "ui/bubble_tail", world_order::kText, {-0.1f, -kSize.y / 2});
  SpriteRenderer& picture = AddWorldSprite(middle, sprite, world_order::kText);
  picture.GetNode().SetScale(scale);
  return picture;
}

getAmuletShortDisplayElement& BuildAmuletPopUp(Node& parent) {
  Node& node = parent.AddChild("pop_up");
  auto& element = node.Add<getAmuletShortDisplayElement>();
  // Kept because PlayAnim changes sprite, colour and position for each amulet; the case's picture
  // is fixed, so its builder drops the result.
  element.amuSRen = BuildBubble(node, "items/amulet", 0.58f);
  return element;
}

getVesselShortDisplayElement& BuildVesselPopUp(Node& parent) {
  Node& node = parent.AddChild("pop_up");
  BuildBubble(node, "items/ore_tree_case", 0.85f);
  return node.Add<getVesselShortDisplayElement>();
}

}  // namespace

void BuildShortDisplays(Node& player) {
  auto& amulets = player.AddChild("found_amulets").Add<getAmuletShortDisplay>();
  amulets.elementTemplate = BuildAmuletPopUp;
  auto& vessels = player.AddChild("found_cases").Add<getVesselShortDisplay>();
  vessels.elementTemplate = BuildVesselPopUp;
}

}  // namespace game
