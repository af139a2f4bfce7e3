/*
 * Builds the node tree of a normal block in stages. A new block gets one picture, and veins,
 * buried items, cracks, covers and the alchemy overlay are added as later calls ask for them.
 * Parts on the face are found through the model's first child, while covers and overlays hang from
 * the block itself. Cracks and the overlay are looked up by name, so repeated calls reuse them.
 */
#include "ground/blocks/normal_block_scene.hpp"

#include "engine/render/particles/particle_emitter.hpp"
#include "ground/blocks/block_normal.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"

namespace game {
namespace {

using namespace world_order;

constexpr std::array kCracks{"blocks/crack_0", "blocks/crack_1", "blocks/crack_2"};

}  // namespace

GroundBlockBase& BuildNormalBlock(Node& parent) {
  Node& node = parent.AddChild();
  // One step under kBlock, the order at which the alchemy overlay is later drawn over it.
  node.AddChild().Add<SpriteRenderer>(Sprite(), kBlock - 1);
  return node.Add<block_normal>();
}

// The face is known by its position as the first child, so nothing else may be added to the model
// before it.
Node& BlockFace(Node& model) { return model.ChildCount() > 0 ? model.Child(0) : model.AddChild(); }

void AddVein(Node& model, const Sprite& vein) {
  BlockFace(model).Add<SpriteRenderer>(vein, kBlockDetail);
}

void AddBuriedItem(Node& model, const Sprite& item) {
  Node& icon = BlockFace(model).AddChild().SetScale(0.66f);
  // A dark copy, shifted right and down, acts as the item's shadow.
  icon.AddChild()
      .SetPosition({0.05f, -0.07f})
      .Add<SpriteRenderer>(item, kBlockDetail)
      .SetColor(kBlack.WithAlpha(0.35f));
  icon.AddChild().Add<SpriteRenderer>(item, kBlockDetail);
}

void ShowCracks(Node& model, float wear, float angle) {
  Node& face = BlockFace(model);
  Node* crack = face.Find("crack");
  if (!crack) {
    // The angle counts only on the first call; later calls just change the picture.
    crack = &face.AddChild("crack").SetRotation(angle);
    crack->Add<SpriteRenderer>(Sprite(), kBlockOverlay);
  }
  const int last = static_cast<int>(kCracks.size()) - 1;
  // With three pictures, a wear of 0.5 gives 1.5 and so index 1. A wear of 1 gives 3, which the
  // clamp brings back to 2.
  crack->Require<SpriteRenderer>().SetSprite(
      kCracks[std::clamp(FloorToInt(wear * kCracks.size()), 0, last)]);
}

void AddCover(Node& block, const Sprite& cover) {
  block.AddChild("cover").Add<SpriteRenderer>(cover, kBlockCover);
}

AlchemyOverlay AlchemyOverlayOf(Node& block) {
  Node* overlay = block.Find("alchemy");
  if (!overlay) {
    overlay = &block.AddChild("alchemy");
    overlay->Add<SpriteRenderer>(Sprite(), kBlock);
    auto& glints = overlay->AddChild().Add<ParticleEmitter>(
        ParticleSettings{.sprites = {Sprite::Load("fx/twinkle")},
                         .box = {0.7f, 0.7f},
                         .lifetime = {0.6f, 1},
                         .size = {0.3f, 0.5f},
                         .color = {Color::Hex(0xd9a0ff), Color::Hex(0xfff0ff)},
                         .speed = {0.3f, 0.7f},
                         .spread = 30,
                         .sizeOverLife = {{{0, 0}, {0.25f, 1}, {1, 0.3f}}}},
        kEffect);
    // Thousands of blocks may be weakened in a run, and an idle emitter is not free.
    glints.GetNode().SetActive(false);
    // The node goes back to sleep after each burst, so it has to be activated again before the
    // next one.
    glints.Stopped.Subscribe(&glints, [&glints] { glints.GetNode().SetActive(false); });
  }
  return {overlay->Require<SpriteRenderer>(), overlay->Child(0).Require<ParticleEmitter>()};
}

}  // namespace game
