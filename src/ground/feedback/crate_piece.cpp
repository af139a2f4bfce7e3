/*
 * Throws a few planks out of a broken crate. The creator takes pieces from its pool, and each gets
 * a random picture, place, turn and push, then shrinks and frees itself.
 */
#include "ground/feedback/crate_piece.hpp"

#include "core/data/common/common_data.hpp"
#include "engine/base/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace game {
namespace {

constexpr float kScatter = 0.2f;
/// Of a piece's square picture, the share that is plank.
constexpr Vec2 kSolidShare{0.8f, 0.36f};

}  // namespace

void cratePiece::Activate(Cell pos, bool isRuin) {
  SetUsable(false);
  RandomStream& random = Random::Cosmetic();
  const auto& sprites =
      isRuin ? CommonData::Entity().cratePiecesRuin : CommonData::Entity().cratePieces;
  sRenderer->SetSprite(sprites[random.Int(0, static_cast<int>(sprites.size()))]);
  // The box is measured from the sprite just chosen, so it has to follow SetSprite.
  body->SetBox(sRenderer->Size() * kSolidShare);

  const Vec2 offset{random.Float(-kScatter, kScatter), random.Float(-kScatter, kScatter)};
  Node& node = GetNode();
  node.SetPosition(Vec2(pos) + offset)
      .SetScale(1)
      .SetRotation(static_cast<float>(random.Int(0, 360)));
  node.SetActive(true);
  // The push follows the offset, so pieces fly apart: one placed 0.1 to the right gets 0.8 to the
  // right.
  body->AddImpulse({offset.x * 8, random.Float(1, 2.5f)});

  // The piece is back in the pool after 5.8 to 6.8 seconds.
  ScaleTo(node, 0, 0.8f).Delayed(random.Float(5, 6)).OnComplete([this] {
    GetNode().SetActive(false);
    SetUsable(true);
  });
}

void cratePieceCreator::OnCreate() {
  SceneEntity::OnCreate();
  pool_ = {pieceTemplate, GetNode()};
}

void cratePieceCreator::ActivatePieces(Cell pos, bool isRuin) {
  // Int leaves out its upper bound, so a crate yields 3 or 4 pieces.
  for (int left = Random::Cosmetic().Int(3, 5); left > 0; --left) {
    Entity().pool_.GetEntity().Activate(pos, isRuin);
  }
}

}  // namespace game
