#pragma once

#include "core/game.hpp"
#include "menu/placing/placing_grid.hpp"

namespace game {

class OreData;
class OreShapeInfo;

/// The piece in the player's hand: it follows the first finger, a tap of another turns it, and
/// lifting the first lets it go. Its node must share the frame of the grid, and the screen must
/// have switched `MultiTapPanel` on.
class PieceCarrier : public Component {
 public:
  /// The carried picture, whose pivot is the middle of its bottom edge.
  Ref<Node> carryOreRect;
  /// Fills it, and is what gets mirrored or turned.
  Ref<Image> shapeImage;
  /// A copy of the carried picture that a refused piece flies home in; its image is child 0.
  Ref<Node> returnRect;

  void SetCarryOrePos(Vec2 screenPos);

 protected:
  /// Shows the picture `lift` units above the finger, where that does not hide it.
  void BeginCarry(float lift);
  void EndCarry();
  /// Moves the picture by `hold` from where `lift` puts it, so that the finger holds it elsewhere.
  void SetHold(Vec2 hold) { hold_ = hold; }
  /// The piece, refused where it was let go, flies from there to `worldTo` and is gone.
  void ShowReturn(Vec2 worldTo);

  /// The finger was lifted with the piece at `point` of the grid. The carry ends afterwards.
  virtual void OnDrop(Vec2 point) = 0;
  virtual void OnSecondTap() = 0;

 private:
  void Drop();

  float lift_ = 0;
  Vec2 hold_{};
};

/// Carries an ore's shape, which a second finger mirrors. An override of `OnDrop` finds the ore in
/// `CarryOreData`, and should call `EmptyHand` when done.
class OreShapeCarrier : public PieceCarrier {
 public:
  virtual void StartCarry(const OreData* oreData, bool reverse);
  void ReverseCarryOre();

  /// Null while the hand is empty.
  const OreData* CarryOreData() const { return carryOreData_; }
  bool CarryOreIsReverse() const { return carryOreIsReverse_; }

 protected:
  void EmptyHand();
  void OnSecondTap() override { ReverseCarryOre(); }

 private:
  const OreData* carryOreData_ = nullptr;
  bool carryOreIsReverse_ = false;
};

/// Shows a shape's picture as it is or mirrored left to right.
void SetShapeReverse(const Image& shape, bool reverse);

/// Where a shape's picture goes from the point that the lift puts it at (the middle of its bottom
/// edge), so that the cells it fills, whatever part of its square they take, sit centred over the
/// finger with their lowest one lift above it.
Vec2 ShapeHold(const OreShapeInfo& shape, bool reverse);

}  // namespace game
