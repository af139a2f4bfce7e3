/*
 * Moves a piece with the finger from BeginCarry until Drop. MultiTapPanel reports moves, second
 * taps and the release; the moves go to SetCarryOrePos, the others to OnSecondTap and OnDrop of
 * the subclass. OreShapeCarrier adds the ore, its mirroring and the hold that suits its shape.
 */
#include "menu/placing/piece_carrier.hpp"

#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/multi_tap_panel.hpp"
#include "engine/render/image.hpp"
#include "engine/render/screen.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/input.hpp"

namespace game {

void PieceCarrier::SetCarryOrePos(Vec2 screenPos) {
  carryOreRect->SetPosition(Screen::ToLocal(GetNode(), screenPos) + Vec2(0, lift_) + hold_);
}

void PieceCarrier::BeginCarry(float lift) {
  lift_ = lift;
  // Needs lift_ and the hold to be set already; placing the piece before showing it keeps it from
  // appearing where the last carry ended.
  SetCarryOrePos(Input::PointerPosition());
  carryOreRect->SetActive(true);
  const Ref<PieceCarrier> self = this;
  MultiTapPanel::Entity().SetFireMethod([self] { self->Drop(); }, [self] { self->OnSecondTap(); },
                                        [self](Vec2 finger) { self->SetCarryOrePos(finger); });
}

void PieceCarrier::EndCarry() {
  carryOreRect->SetActive(false);
  MultiTapPanel::Entity().UnsetFireMethod();
}

void PieceCarrier::ShowReturn(Vec2 worldTo) {
  constexpr float kFlight = 0.3f;
  if (!returnRect) return;
  Node& piece = *returnRect;
  Image& picture = piece.Child(0).Require<Image>();
  picture.SetSprite(shapeImage->GetSprite());
  picture.GetNode()
      .SetTurn(shapeImage->GetNode().Turn())
      .SetRotation(shapeImage->GetNode().Rotation());
  // The last flight left the picture at alpha 0.2 and the piece at scale 0.3, so both start
  // afresh.
  picture.SetAlpha(1);
  piece.SetSize(carryOreRect->Size()).SetPosition(carryOreRect->Position()).SetScale(1);
  piece.SetActive(true);
  Sequence(piece)
      .Append(MoveTo(piece, GetNode().ToLocal(worldTo), kFlight).Eased(Ease::InQuad))
      .Join(ScaleTo(piece, 0.3f, kFlight))
      .Join(FadeTo(picture, 0.2f, kFlight))
      .Call([&piece] { piece.SetActive(false); })
      .Unscaled();
}

void PieceCarrier::Drop() {
  // Runs before EndCarry, while the piece is still in hand. A carry begun inside OnDrop would be
  // ended by the next line.
  OnDrop(carryOreRect->Position());
  EndCarry();
}

void OreShapeCarrier::StartCarry(const OreData* oreData, bool reverse) {
  carryOreData_ = oreData;
  carryOreIsReverse_ = reverse;
  shapeImage->SetSprite(oreData->shapeSpriteRich);
  SetShapeReverse(*shapeImage, reverse);
  const auto length = static_cast<float>(oreData->shapeInfo.shapeLength());
  carryOreRect->SetSize(Vec2(PlacingGrid::kOreCellSize * length));
  SetHold(ShapeHold(oreData->shapeInfo, reverse));
  BeginCarry(PlacingGrid::kOreCellSize);
}

// Needs an ore in the hand. Mirroring moves the filled columns within the square, so the hold is
// worked out again.
void OreShapeCarrier::ReverseCarryOre() {
  carryOreIsReverse_ = !carryOreIsReverse_;
  SetShapeReverse(*shapeImage, carryOreIsReverse_);
  SetHold(ShapeHold(carryOreData_->shapeInfo, carryOreIsReverse_));
  SoundManager::PlayOneShot(SoundList::Entity().caseGetOre);
}

void OreShapeCarrier::EmptyHand() {
  carryOreData_ = nullptr;
  EndCarry();
}

void SetShapeReverse(const Image& shape, bool reverse) {
  // Half a turn about the upright axis shows the picture mirrored.
  shape.GetNode().SetTurn({0, reverse ? 180 : 0});
}

// Example: length 3 with columns 0 and 1 filled from row 1 up gives a middle of 0.5 - 1 = -0.5 and
// a hold of (61.5, -123); reversed, the columns are 1 and 2 and x becomes -61.5.
Vec2 ShapeHold(const OreShapeInfo& shape, bool reverse) {
  const int length = shape.shapeLength();
  int left = length;
  int right = -1;
  int bottom = length;
  for (int x = 0; x < length; ++x) {
    for (int y = 0; y < length; ++y) {
      if (!shape.AccessShape(x, y)) continue;
      const int column = reverse ? length - 1 - x : x;
      left = std::min(left, column);
      right = std::max(right, column);
      bottom = std::min(bottom, y);
    }
  }
  // No filled cell was found, so there is nothing to centre.
  if (right < 0) return {};
  const float middle = static_cast<float>(left + right) / 2 - static_cast<float>(length - 1) / 2;
  return Vec2(-middle, -static_cast<float>(bottom)) * PlacingGrid::kOreCellSize;
}

}  // namespace game
