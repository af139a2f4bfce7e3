#pragma once

#include <concepts>
#include <string>

#include "core/kit/place.hpp"
#include "core/kit/text.hpp"
#include "menu/placing/ore_board.hpp"
#include "menu/placing/piece_carrier.hpp"
#include "menu/placing/piece_strip.hpp"

// The parts of a screen on which pieces are dragged from a strip onto a grid.

namespace game {

/// A slate board named "board", centred in `parent`, with the cells "cell_x_y". It may be moved and
/// scaled through its node.
OreBoard& BuildOreBoard(Node& parent, int side);

/// The hidden gold ribbon that says that a case is full; it pops up whenever it is shown.
Node& AddFullSetMark(Node& parent, const kit::Place& place, kit::Words words);

/// Gives `carrier` its picture, `pieceSize` square, drawn in front of the whole menu. An ore's
/// carrier sizes it anew for each shape.
void DressCarrier(PieceCarrier& carrier, float pieceSize);

/// Puts a carrier in the frame of `grid`, the node on whose origin the cells are centred.
template <std::derived_from<PieceCarrier> T>
T& AddCarrier(Node& grid, float pieceSize = PlacingGrid::kOreCellSize) {
  T& carrier = kit::Box(grid, "hand").Add<T>();
  DressCarrier(carrier, pieceSize);
  return carrier;
}

/// Gives `strip` its tray and its scroll view.
void DressStrip(PieceStrip& strip);

/// A wooden tray that scrolls sideways. Make its slots under `myScrollRect->content`, which has a
/// `ManualHorizontalLayout`.
template <std::derived_from<PieceStrip> T>
T& AddStrip(Node& parent, std::string name, const kit::Place& place) {
  T& strip = kit::Box(parent, std::move(name), place).Add<T>();
  DressStrip(strip);
  return strip;
}

}  // namespace game
