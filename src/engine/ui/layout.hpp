#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/axis.hpp"

namespace engine {

struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Padding All(float amount) { return {amount, amount, amount, amount}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Places its node's active children, in order, late in every frame in which they or their sizes
/// have changed. It sets their anchors and keeps their pivots. Disabled, it leaves them alone.
class Layout : public Component {
 public:
  Padding padding;
  /// Where the children gather when there is room to spare, as fractions like an anchor.
  Vec2 align{0.5f, 0.5f};

  Layout& SetPadding(Padding amount);
  Layout& SetAlign(Vec2 fractions);

  /// The size that holds all the children, with the padding.
  Vec2 PreferredSize() const { return Measure(Items()) + padding.Total(); }

  Layout* AsLayout() override { return this; }

 protected:
  void OnLateUpdate() override;
  void OnChildrenChanged() override { placedSizes_.clear(); }

  virtual Vec2 Measure(const std::vector<Node*>& items) const = 0;
  /// `block` has the measured size and lies where `align` puts it.
  virtual void Arrange(const std::vector<Node*>& items, Rect block) = 0;
  /// Gives the children the sizes that the layout decides, before they are measured.
  virtual void Resize(const std::vector<Node*>& /*items*/) {}

  /// The node's rectangle within the padding.
  Rect Room() const;
  static void Place(Node& item, Rect box);

 private:
  friend void RefreshLayout(Node& node);

  std::vector<Node*> Items() const;
  void ArrangeIfChanged(const std::vector<Node*>& items);

  /// The node's own size and then its children's, when they were last placed.
  std::vector<Vec2> placedSizes_;
};

/// A row from left to right or a column from top to bottom; each child keeps its own size.
class LinearLayout : public Layout {
 public:
  explicit LinearLayout(Axis lineAxis, float gap = 0) : axis(lineAxis), spacing(gap) {}

  Axis axis;
  float spacing;
  /// Makes every child as wide as a column, or as high as a row.
  bool stretchAcross = false;

 protected:
  Vec2 Measure(const std::vector<Node*>& items) const override;
  void Arrange(const std::vector<Node*>& items, Rect block) override;
  void Resize(const std::vector<Node*>& items) override;
};

/// Rows of equal cells from the top left; the children get the size of a cell.
class GridLayout : public Layout {
 public:
  GridLayout(int columnCount, Vec2 size, Vec2 gap = {})
      : columns(columnCount), cellSize(size), spacing(gap) {}

  int columns;
  Vec2 cellSize;
  Vec2 spacing;

 protected:
  Vec2 Measure(const std::vector<Node*>& items) const override;
  void Arrange(const std::vector<Node*>& items, Rect block) override;
  void Resize(const std::vector<Node*>& items) override;
};

/// Keeps its node as large as the node's layout or label needs, on one axis or on both.
class SizeFitter : public Component {
 public:
  SizeFitter() = default;
  explicit SizeFitter(Axis only)
      : fitWidth(only == Axis::Horizontal), fitHeight(only == Axis::Vertical) {}

  bool fitWidth = true;
  bool fitHeight = true;

  SizeFitter* AsSizeFitter() override { return this; }

 protected:
  void OnLateUpdate() override;

 private:
  friend void RefreshLayout(Node& node);

  void Fit();
};

/// Does now what the node's layout and size fitter, and those of its children, would do late in the
/// frame. It works on hidden nodes too.
void RefreshLayout(Node& node);

}  // namespace engine
