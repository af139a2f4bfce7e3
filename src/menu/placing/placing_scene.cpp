/*
 * Assembles the nodes of a placing screen and wires them to their components. The board gets its
 * cells, touch events and ore template; the carrier gets the piece in hand and the copy that flies
 * back; the strip gets its tray and scroll view. OreBoard and PieceCarrier rely on the pivots,
 * child order and frames chosen here.
 */
#include "menu/placing/placing_scene.hpp"

#include <fmt/format.h>

#include "core/kit/controls.hpp"
#include "core/kit/surfaces.hpp"
#include "core/scene/stage_layers.hpp"
#include "core/widgets/event_trigger_method.hpp"
#include "core/widgets/manual_layout.hpp"
#include "core/widgets/my_scroll_rect.hpp"
#include "engine/render/canvas.hpp"
#include "engine/tween/animator/animator.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kCell = PlacingGrid::kOreCellSize;
constexpr float kBoardRim = 22;

Image& BuildPlacedOre(Node& parent) { return Picture(parent, "ore", Sized(kCell, kCell)); }

}  // namespace

OreBoard& BuildOreBoard(Node& parent, int side) {
  // The rim counts on both sides: a side of 5 gives 5 * 123 + 44 = 659.
  const float size = side * kCell + 2 * kBoardRim;
  Node& node = Plate(parent, "board", Sized(size, size), "ui/grid_board").GetNode();
  auto& board = node.Add<OreBoard>();
  board.grid = {side, kCell};
  board.cells = Array2D<Ref<Image>>(side, side);
  for (Cell cell : board.cells.Cells()) {
    const Vec2 centre = board.grid.CellCentre(cell);
    board.cells[cell] = Panel(node, fmt::format("cell_{}_{}", cell.x, cell.y),
                              Center(centre.x, centre.y, kCell, kCell), "ui/cell_closed");
    EventTriggerMethod::SetEvent(board.cells[cell]->GetNode(), PointerEventKind::Down,
                                 [&board, cell] { board.OnPointerDownListener.Raise(cell); });
  }
  // Has the same origin as the cells, so OreBoard::Place can use cell centres as positions
  // directly.
  board.setOreImageParent = Box(node, "ores");
  board.oreTemplate = BuildPlacedOre;
  return board;
}

Node& AddFullSetMark(Node& parent, const Place& place, Words words) {
  Node& mark = Plate(parent, "full_set", place, "ui/card_gold").GetNode().SetActive(false);
  Picture(mark, "left_star", Left(16, 4, 56, 56), "icons/star");
  Picture(mark, "right_star", Right(16, 4, 56, 56), "icons/star");
  Text(mark, "text", Fill(76, 4, 76, 12), std::move(words), kOutlined);
  // Grows from 0.3 to full size in 0.35 seconds, overshooting a little before it settles.
  mark.Add<Animator>().AddState("pop", 0.35f).Scale(mark, {{0, 0.3f}, {0.35f, 1, Ease::OutBack}});
  return mark;
}

void DressCarrier(PieceCarrier& carrier, float pieceSize) {
  // The pivot at the middle of the bottom edge is what PlacingGrid::StartCell expects of the point
  // where a piece is let go.
  Node& piece = Box(carrier.GetNode(), "piece", Sized(pieceSize, pieceSize).Pivot({0.5f, 0}));
  piece.SetActive(false).Add<Canvas>().SetSortingOrder(static_cast<int>(Layer::TopBar) + 1);
  carrier.carryOreRect = piece;
  carrier.shapeImage = Picture(piece, "shape", Fill());
  // Has the pivot of the carried piece, because ShowReturn copies that one's position and size as
  // they are.
  Node& back = Box(carrier.GetNode(), "returning", Sized(pieceSize, pieceSize).Pivot({0.5f, 0}));
  back.SetActive(false).Add<Canvas>().SetSortingOrder(static_cast<int>(Layer::TopBar) + 1);
  // Must stay the first child, where ShowReturn looks for the image.
  Picture(back, "shape", Fill());
  carrier.returnRect = back;
}

void DressStrip(PieceStrip& strip) {
  Node& node = strip.GetNode();
  Plate(node, "tray", Fill(-20, 0, -20, 0), "ui/wood_strip");
  strip.myScrollRect = Scroller(node, "slots", Fill(0, 8, 0, 8), Axis::Horizontal);
  strip.myScrollRect->thumb->Require<Image>().SetColor(kWood);
  strip.myScrollRect->content->Add<ManualHorizontalLayout>(24, 24, 14);
}

}  // namespace game
