#pragma once

#include "core/game.hpp"

namespace game {

/// Places a node's active children, all of the first one's size, and sizes the node around them so
/// that a scroll view can scroll over it. It acts only when `SetLayout` is called.
class ManualLayoutBase : public Component {
 public:
  virtual void SetLayout() = 0;
  /// Hangs the node from the edge of its parent where the layout starts. The content of a scroll
  /// view is made that way already.
  virtual void AnchorToStart() = 0;
};

class ManualLayoutBaseOneWay : public ManualLayoutBase {
 public:
  explicit ManualLayoutBaseOneWay(int start = 0, int end = 0, int gap = 0)
      : startMargin(start), endMargin(end), space(gap) {}

  int startMargin;
  int endMargin;
  int space;

  void SetLayout() override;
  void AnchorToStart() override;

 protected:
  virtual Vec2 Anchor() const = 0;
  virtual float ContentWidth() const = 0;
  virtual Vec2 AdjustAnchorPos(float value) const = 0;
  virtual Vec2 AdjustParentSize(float value) const = 0;
};

/// From left to right.
class ManualHorizontalLayout : public ManualLayoutBaseOneWay {
 public:
  using ManualLayoutBaseOneWay::ManualLayoutBaseOneWay;

 protected:
  Vec2 Anchor() const override { return {0, 0.5f}; }
  float ContentWidth() const override { return GetNode().Child(0).Size().x; }
  Vec2 AdjustAnchorPos(float value) const override { return {value, 0}; }
  Vec2 AdjustParentSize(float value) const override { return {value, 0}; }
};

/// From top to bottom.
class ManualVerticalLayout : public ManualLayoutBaseOneWay {
 public:
  using ManualLayoutBaseOneWay::ManualLayoutBaseOneWay;

 protected:
  Vec2 Anchor() const override { return {0.5f, 1}; }
  float ContentWidth() const override { return GetNode().Child(0).Size().y; }
  Vec2 AdjustAnchorPos(float value) const override { return {0, -value}; }
  Vec2 AdjustParentSize(float value) const override { return {0, value}; }
};

/// In centred rows from the top; a short last row starts where the full ones do.
class ManualGridLayout : public ManualLayoutBase {
 public:
  explicit ManualGridLayout(int cellsPerRow = 1, Cell gap = {}, int start = 0, int end = 0)
      : startMargin(start), endMargin(end), space(gap), cellCountHorizon(cellsPerRow) {}

  int startMargin;
  int endMargin;
  Cell space;
  int cellCountHorizon;

  void SetLayout() override;
  void AnchorToStart() override;
};

}  // namespace game
