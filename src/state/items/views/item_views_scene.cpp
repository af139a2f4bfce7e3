#include "engine/render/image.hpp"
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
Image& AddLayer(Component& view, std::string name, Rect part, std::string_view sprite = {}) {
  Node& node = view.GetNode().AddChild(std::move(name)).SetAnchors(part.min, part.max);
  Image& image = node.Add<Image>(Sprite::Load(sprite));
  image.raycastTarget = false;
  return image;
}

/// One of the equal parts into which `counts` divides a view.
Rect GridPart(Cell cell, Cell counts) { return {Vec2(cell) / Vec2(counts), Vec2(cell + 1) / Vec2(counts)}; }

template <size_t Count>
void AddRow(Component& view, std::array<Ref<Image>, Count>& images, std::string_view sprite) {
  constexpr int kCount = Count;
  for (int i = 0; i < kCount; ++i) images[i] = &AddLayer(view, "mark", GridPart({i, 0}, {kCount, 1}), sprite).SetKeepAspect();
}

CaseView& BuildCaseView(Node& parent, std::string name, float side, Color frameColor) {
  constexpr float kFrame = 0.05f;
  constexpr float kFrameSpriteSide = 420;
  auto& view = AddView<CaseView>(parent, std::move(name), {side, side});
  AddLayer(view, "frame", kWhole, "ui/rounded_inked").SetPatternScale(side / kFrameSpriteSide).SetColor(frameColor);
  view.grid = &AddLayer(view, "grid", {Vec2(kFrame), Vec2(1 - kFrame)});
  return view;
}

}  // namespace

GimloView& BuildGimloView(Node& parent, float side) {
  auto& view = AddView<GimloView>(parent, "gimlo", {side, side});
  view.blade = &AddLayer(view, "blade", kWhole, "player/gimlo_blade");
  AddLayer(view, "handle", kWhole, "player/gimlo_handle");
  return view;
}

CaseView& BuildGimloCaseView(Node& parent, float side) {
  return BuildCaseView(parent, "gimlo_case", side, Color::Hex(0x8fa9c9));
}

CaseView& BuildOreTreeCaseView(Node& parent, float side) {
  return BuildCaseView(parent, "ore_tree_case", side, Color::Hex(0xb9834c));
}

AmuletView& BuildAmuletView(Node& parent, float side) {
  // The ornaments are drawn with a wide margin, which may hang out of the view.
  const Rect picture = Rect::Around({0.5f, 0.5f}, {1.2f, 1.2f});
  auto& view = AddView<AmuletView>(parent, "amulet", {side, side});
  view.backing = &AddLayer(view, "backing", picture);
  view.ornament = &AddLayer(view, "ornament", picture);
  return view;
}

AmuletGridView& BuildAmuletGridView(Node& parent, float side) {
  const Cell counts(AmuletInfo::CaseLength);
  auto& view = AddView<AmuletGridView>(parent, "amulet_grid", {side, side});
  view.cells = Array2D<Ref<Image>>(counts.x, counts.y);
  for (Cell cell : view.cells.Cells()) view.cells[cell] = &AddLayer(view, "cell", GridPart(cell, counts), "chips/cell_empty");
  return view;
}

HaniwaView& BuildHaniwaView(Node& parent, float side) {
  // Two parts of 128 pixels overlap to a figure of 212.
  constexpr float kPart = 128.f / 212;
  auto& view = AddView<HaniwaView>(parent, "haniwa", {side, side});
  view.body = &AddLayer(view, "body", Rect::Around({0.5f, kPart / 2}, Vec2(kPart)));
  view.head = &AddLayer(view, "head", Rect::Around({0.5f, 1 - kPart / 2}, Vec2(kPart)));
  return view;
}

GimloRankView& BuildGimloRankView(Node& parent, float height) {
  auto& view = AddView<GimloRankView>(parent, "rank", {5 * height, height});
  AddRow(view, view.stars, "icons/star_empty");
  return view;
}

gimloCostComponent& BuildGimloCost(Node& parent, float height) {
  auto& view = AddView<gimloCostComponent>(parent, "cost", {3.6f * height, height});
  AddRow(view, view.costImages, "icons/pip_empty");
  return view;
}

}  // namespace game
