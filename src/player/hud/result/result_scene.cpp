/*
 * Assembles the haul display on the player: a coin total, a parent node for the pop-ups, two
 * sounds and the function that makes a pop-up on demand.
 */
#include "core/kit/palette.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/label.hpp"
#include "ground/world_order.hpp"
#include "player/hud/result/player_get_dig_result.hpp"
#include "player/hud/widget_scenes.hpp"

namespace game {
namespace {

digResultAnimOb& BuildPopUp(Node& parent) {
  Node& node = parent.AddChild("pop_up");
  auto& popUp = node.Add<digResultAnimOb>();
  // The picture is a child, so its 0.7 multiplies with whatever scale the pop-up node itself is
  // given.
  popUp.sRenderer =
      node.AddChild("picture").SetScale(0.7f).Add<SpriteRenderer>(Sprite(), world_order::kDrop);
  return popUp;
}

}  // namespace

playerGetDigResult& BuildDigResult(Node& player) {
  Node& node = player.AddChild("dig_result").SetPosition({0, 0.6f});
  auto& result = node.Add<playerGetDigResult>();
  result.coinText = AddWorldText(node, "coin_total", 64, kit::kGold);
  // At scale 0 the total is invisible until something scales it up.
  result.coinText->GetNode().SetScale(0);
  result.itemObParent = node.AddChild("items");
  // Only the function is stored; no pop-up exists yet.
  result.popUpTemplate = BuildPopUp;
  result.coinSound = AudioClip::Load("effects/coins");
  result.itemSound = AudioClip::Load("effects/get_item");
  return result;
}

}  // namespace game
