/*
 * Makes the nodes behind the item views and links their images to the components. AddView creates
 * a node of fixed size with its component, and AddLayer puts pictures over it by fractions of its
 * rectangle, so the layers follow when the node is resized. Later layers lie over earlier ones,
 * which makes the order of the calls part of the look.
 */
#include "core/kit/surfaces.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

template <class View>
View& AddView(Node& parent, std::string name, Vec2 size) {
  return parent.AddChild(std::move(name)).SetSize(size).Add<View>();
}

/// A picture over a part of the view, given in fractions of the view's rectangle.
Image& AddLayer(Node& view, std::string name, Rect part, std::string_view sprite = {}) {
  return kit::Plate(view, std::move(name), {part.min, part.max, {}, {}}, sprite);
}

/// One of the equal parts into which `counts` divides a view.
Rect GridPart(Cell cell, Cell counts) {
  // Cell {1, 0} of counts {5, 1} gives x from 0.2 to 0.4 over the full height. Neighbours share an
  // edge, so the parts leave no gap.
  return {Vec2(cell) / Vec2(counts), Vec2(cell + 1) / Vec2(counts)};
}

// Count is deduced from the component's array, so a longer array gets more marks without a change
// here; the width that the builder gives the row has to follow by hand.
template <size_t Count>
void AddRow(Component& view, std::array<Ref<Image>, Count>& images, std::string_view sprite) {
  constexpr int kCount = Count;
  for (int i = 0; i < kCount; ++i)
    images[i] =
        &AddLayer(view.GetNode(), "mark", GridPart({i, 0}, {kCount, 1}), sprite).SetKeepAspect();
}

/// Puts a board behind the view and returns the area within its rim.
Node& AddBoard(Component& view, Color color) {
  constexpr float kRim = 0.05f;
  constexpr float kSideAtFullCornerSize = 420;
  AddLayer(view.GetNode(), "board", kWhole, "ui/rounded_inked")
      .SetPatternScale(view.GetNode().Size().x / kSideAtFullCornerSize)
      .SetColor(color);
  return view.GetNode().AddChild("grid").SetAnchors(Vec2(kRim), Vec2(1 - kRim));
}

CaseView& BuildCaseView(Node& parent, std::string name, float side, Color boardColor) {
  auto& view = AddView<CaseView>(parent, std::move(name), {side, side});
  view.grid = &AddLayer(AddBoard(view, boardColor), "cells", kWhole);
  return view;
}

}  // namespace

GimloView& BuildGimloView(Node& parent, float side) {
  auto& view = AddView<GimloView>(parent, "gimlo", {side, side});
  view.blade = &AddLayer(view.GetNode(), "blade", kWhole, "player/gimlo_blade");
  AddLayer(view.GetNode(), "handle", kWhole, "player/gimlo_handle");
  return view;
}

CaseView& BuildGimloCaseView(Node& parent, float side) {
  return BuildCaseView(parent, "gimlo_case", side, Color::Hex(0x8fa9c9));
}

CaseView& BuildOreTreeCaseView(Node& parent, float side) {
  CaseView& view = BuildCaseView(parent, "ore_tree_case", side, Color::Hex(0xb9834c));
  // Hung on the grid image rather than on the view, so it covers the cells and stays within the
  // rim.
  AddLayer(view.grid->GetNode(), "lattice", kWhole, "ore_tree/case_lattice");
  return view;
}

AmuletView& BuildAmuletView(Node& parent, float side) {
  // The ornaments are drawn with a wide margin, which may hang out of the view.
  const Rect picture = Rect::Around({0.5f, 0.5f}, {1.2f, 1.2f});
  auto& view = AddView<AmuletView>(parent, "amulet", {side, side});
  // Both layers use the same rectangle, from -0.1 to 1.1 of the view, so that the ornament lines
  // up with its backing.
  view.backing = &AddLayer(view.GetNode(), "backing", picture);
  view.ornament = &AddLayer(view.GetNode(), "ornament", picture);
  return view;
}

AmuletGridView& BuildAmuletGridView(Node& parent, float side) {
  const Cell counts(AmuletInfo::CaseLength);
  auto& view = AddView<AmuletGridView>(parent, "amulet_grid", {side, side});
  Node& grid = AddBoard(view, Color::Hex(0x2b2740));
  view.cells = Array2D<Ref<Image>>(counts.x, counts.y);
  for (Cell cell : view.cells.Cells())
    view.cells[cell] = &AddLayer(grid, "cell", GridPart(cell, counts), "chips/cell_empty");
  return view;
}

HaniwaView& BuildHaniwaView(Node& parent, float side) {
  // Two parts of 128 pixels overlap to a figure of 212.
  constexpr float kPart = 128.f / 212;
  auto& view = AddView<HaniwaView>(parent, "haniwa", {side, side});
  // kPart is about 0.604, so the body reaches from 0 to 0.604 and the head from 0.396 to 1. The
  // head is added second and covers the body where they overlap.
  view.body = &AddLayer(view.GetNode(), "body", Rect::Around({0.5f, kPart / 2}, Vec2(kPart)));
  view.head = &AddLayer(view.GetNode(), "head", Rect::Around({0.5f, 1 - kPart / 2}, Vec2(kPart)));
  return view;
}

GimloRankView& BuildGimloRankView(Node& parent, float height) {
  auto& view = AddView<GimloRankView>(parent, "rank", {5 * height, height});
  AddRow(view, view.stars, "icons/star_empty");
  return view;
}

gimloCostComponent& BuildGimloCost(Node& parent, float height) {
  // Six pips share 3.6 times the height, so each part is 0.6 as wide as it is high; the pictures
  // keep their own proportions inside it.
  auto& view = AddView<gimloCostComponent>(parent, "cost", {3.6f * height, height});
  AddRow(view, view.costImages, "icons/pip_empty");
  return view;
}

}  // namespace game
