/*
 * Turns table values into sprites, sounds and grids, checking each value before it is used.
 * Failures are raised on the value at fault, so that the error can point to it. The boolean grid
 * readers go through ReadLetterGrid, which checks the size and the letters for them.
 */
#include "core/data/table_fields.hpp"

#include <fmt/format.h>

namespace game {

Sprite ReadSprite(const DataValue& name) {
  name.Require(Sprite::Exists(name.String()), "names no sprite");
  return Sprite::Load(name.String());
}

std::vector<Sprite> ReadSprites(const DataValue& names, int count) {
  // A `count` of 0 skips this test and leaves just the one below.
  if (count > 0 && names.Size() != count) names.Fail(fmt::format("needs {} sprites", count));
  names.Require(names.Size() > 0, "needs a sprite");
  return names.List(ReadSprite);
}

AudioClip ReadSound(const DataValue& name) {
  name.Require(AudioClip::Exists(name.String()), "names no sound");
  return AudioClip::Load(name.String());
}

Array2D<char> ReadLetterGrid(const DataValue& rows, int side, std::string_view letters) {
  if (rows.Size() != side) rows.Fail(fmt::format("needs {} rows", side));
  Array2D<char> grid(side, side);
  for (int row = 0; row < side; ++row) {
    const std::string text = rows[row].String();
    // The length is checked too, because the loop below reads exactly `side` characters.
    if (std::ssize(text) != side || text.find_first_not_of(letters) != std::string::npos) {
      rows[row].Fail(fmt::format("needs {} letters out of \"{}\"", side, letters));
    }
    // Rows are written top first while y grows upwards: with side 3, row 0 goes to y = 2 and row 2
    // to y = 0.
    for (int x = 0; x < side; ++x) grid(x, side - 1 - row) = text[x];
  }
  return grid;
}

BoolGrid ReadBoolGrid(const DataValue& rows, int side) {
  BoolGrid grid(side, side);
  for (Cell cell : ReadLetterGrid(rows, side, ".#").CellsOf('#')) grid[cell] = true;
  return grid;
}

BoolGrid ReadBoolGrid(const DataValue& rows) {
  rows.Require(rows.Size() > 0, "needs a row");
  // The row count doubles as the side, so each row needs as many letters as there are rows.
  return ReadBoolGrid(rows, rows.Size());
}

}  // namespace game
