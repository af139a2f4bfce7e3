/*
 * Builds decorated nodes under the parent it is given and returns each by reference, so that the
 * caller can store or adjust it. The endless tweens of the rays and the hand start here, so
 * callers need no update code for them. The shard burst is set up here, and the menu views play it
 * when an artifact opens.
 */
#include "workshop/artifacts/artifact_parts.hpp"

#include "core/links/catalog_links.hpp"
#include "engine/tween/tween.hpp"

namespace game {

using namespace kit;

LocString ArtifactText(std::string key) {
  return LocString("Building_ArtifactOpen", std::move(key));
}

Node& AddRays(Node& parent, float side, float alpha) {
  Node& rays = Picture(parent, "rays", Sized(side, side), "fx/rays")
                   .SetColor(kGold.WithAlpha(alpha))
                   .GetNode();
  SpinTo(rays, 360, 30).Linear().Loops(kForever);
  return rays;
}

ParticleEmitter& AddShardBurst(Node& parent, Vec2 position, Color color) {
  std::vector<Sprite> sprites = Sprite::LoadFrames("fx/shard");
  sprites.push_back(Sprite::Load("fx/star"));
  sprites.push_back(Sprite::Load("fx/twinkle"));
  auto& emitter = parent.AddChild("burst").SetPosition(position).Add<ParticleEmitter>(
      ParticleSettings{.sprites = std::move(sprites),
                       .bursts = {{0, 44}},
                       .radius = 120,
                       .lifetime = {0.6f, 1},
                       .size = {50, 110},
                       .color = {color, kGold},
                       .speed = {600, 1400},
                       .outward = true,
                       .spin = {-300, 300},
                       .gravity = {0, -1100},
                       .drag = 2.5f});
  // Keeps the particles from catching taps that are meant for the menu around them.
  emitter.raycastTarget = false;
  return emitter;
}

Node& AddTapHint(Node& parent, Vec2 position) {
  Node& hand =
      Picture(parent, "hint", Center(position.x, position.y, 220, 220), "icons/finger_0").GetNode();
  // Half a second each way; the yoyo brings the hand back to its given place, so the loop has no
  // jump.
  AnchoredMoveTo(hand, position + Vec2(-26, 40), 0.5f).Eased(Ease::InOutQuad).Yoyo(kForever);
  return hand;
}

Label& AddEnchantLine(Node& parent, const Place& place, const TextStyle& style) {
  // The mark shows without a name until the owner of the line sets "Value".
  Label& line = Text(parent, "enchant", place,
                     LocString("DataList", "BonusEnchant").With("Value", ""), style);
  line.GetNode().Add<ForceOpenEnchantDicText>();
  return line;
}

}  // namespace game
