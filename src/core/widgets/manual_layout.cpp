/*
 * Positions active children by their running index and then sizes the node from how many were
 * placed. PlaceChildren does the walk for both layouts, which differ in the function from index to
 * position. Children added, removed or switched later are not seen until the next SetLayout.
 */
#include "core/widgets/manual_layout.hpp"

namespace game {
namespace {

constexpr Vec2 kGridAnchor{0.5f, 1};

/// Puts the k-th active child at `positionOf(k)` and returns how many there are.
template <class PositionOf>
int PlaceChildren(const Node& parent, Vec2 anchor, PositionOf positionOf) {
  int placed = 0;
  for (Node* child : parent.Children()) {
    // Skipped children do not advance the index, so they leave no hole.
    if (!child->IsActive() || child->IsDoomed()) continue;
    child->SetAnchor(anchor).SetPivot({0.5f, 0.5f}).SetAnchoredPosition(positionOf(placed++));
  }
  return placed;
}

bool IsChildless(const Node& node) { return std::ranges::all_of(node.Children(), &Node::IsDoomed); }

}  // namespace

void ManualLayoutBaseOneWay::SetLayout() {
  // Returns before ContentWidth, which measures the first child and needs one to exist.
  if (IsChildless(GetNode())) {
    GetNode().SetExtraSize({});
    return;
  }
  const float width = ContentWidth();
  const int count = PlaceChildren(GetNode(), Anchor(), [&](int index) {
    // The centre of each child: start margin 10, width 100 and space 20 give 60, then 180.
    return AdjustAnchorPos(startMargin + width / 2 + (width + space) * index);
  });
  GetNode().SetExtraSize(
      AdjustParentSize(startMargin + endMargin + (width + space) * count - space));
}

void ManualLayoutBaseOneWay::AnchorToStart() { GetNode().SetAnchor(Anchor()).SetPivot(Anchor()); }

void ManualGridLayout::SetLayout() {
  if (IsChildless(GetNode())) {
    GetNode().SetExtraSize({});
    return;
  }
  // The count is a divisor below; at 0 the layout stays as it was.
  if (cellCountHorizon == 0) return;

  const Vec2 cell = GetNode().Child(0).Size();
  const Vec2 pitch = cell + Vec2(space);
  const float rowWidth = pitch.x * cellCountHorizon - space.x;
  const int count = PlaceChildren(GetNode(), kGridAnchor, [&](int index) {
    // With 3 cells in a row, index 4 lands in column 1 of row 1.
    const Vec2 centre =
        cell / 2.f + pitch * Vec2(index % cellCountHorizon, index / cellCountHorizon);
    return Vec2(centre.x - rowWidth / 2, -(centre.y + startMargin));
  });
  // Rounds up to whole rows: with 3 in a row, 6 children make 2 rows and 7 make 3.
  const int rows = (count - 1) / cellCountHorizon + 1;
  GetNode().SetExtraSize({0, startMargin + endMargin + pitch.y * rows - space.y});
}

void ManualGridLayout::AnchorToStart() { GetNode().SetAnchor(kGridAnchor).SetPivot(kGridAnchor); }

}  // namespace game
