/*
 * Builds the still pictures from which the amulet pages are made: ore and help chips, the slate
 * under them, an ornament, and a piece of a case read from a text map. CaseSketch draws its cells
 * once, in the constructor; Ore, Help and Mark then add pictures to that same board at the place
 * At gives for a cell. A chip is a blank picture with a component that is told which chip to show.
 * setHelpChipShapeSprite picks its sprite on the first frame, so a caller may still change its
 * fields until then.
 */
#include "tutorial/pages/amulets/case_sketch.hpp"

#include <map>

#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/views/item_views.hpp"
#include "tutorial/pages/amulets/chip_pages.hpp"
#include "tutorial/pages/parts/table_parts.hpp"

namespace game::sketch {
namespace {

constexpr float kRim = 16;

void DrawCell(Node& board, char symbol, Vec2 at, float size) {
  struct Look {
    std::string_view face;
    std::string_view stat = {};
    int marks = 0;
  };
  // The map is also the list of legal symbols: at() below throws for a character that has no entry
  // here. A look without marks leaves the loop at the end with nothing to draw, so its empty stat
  // is not used.
  const std::map<char, Look> looks{{'.', {"chips/cell_empty"}},
                                   {'P', {"chips/cell_power"}},
                                   {'e', {"chips/cell_effect"}},
                                   {'c', {"chips/cell_curse"}},
                                   {'n', {"chips/cell_normal", "stats/move_speed", 1}},
                                   {'h', {"chips/cell_high", "stats/move_speed", 3}},
                                   {'m', {"chips/cell_minus", "stats/bag_size", 2}}};
  const Look& look = looks.at(symbol);
  Node& face = Icon(board, look.face, at, size).GetNode();
  // A single mark gets a wide inset so that it does not fill the cell: at size 110 it is 22,
  // against 6.6 for two or three marks.
  Node& row = kit::Box(face, "marks", kit::Fill(size * (look.marks == 1 ? 0.2f : 0.06f)));
  for (int i = 0; i < look.marks; ++i)
    kit::Picture(row, "mark", kit::Column(i, look.marks), look.stat);
}

Image& BlankChip(Node& parent, Vec2 at, float cellSize) {
  const float size = kChipLength * cellSize;
  return kit::Picture(parent, "chip", kit::Center(at.x, at.y, size, size));
}

}  // namespace

LocString TutorialText(std::string key) { return LocString("Tutorial", std::move(key)); }

Image& OreChip(Node& parent, int oreId, Vec2 at, float cellSize, bool powered) {
  Image& chip = BlankChip(parent, at, cellSize);
  auto& shape = chip.GetNode().Add<TutorialContents::setOreAmuletShapeSprite>();
  shape.oreAmuletData = OreAmuletDataList::Get(oreId);
  shape.powered = powered;
  return chip;
}

Image& HelpChip(Node& parent, int index, Vec2 at, float cellSize, bool powered) {
  Image& chip = BlankChip(parent, at, cellSize);
  auto& shape = chip.GetNode().Add<TutorialContents::setHelpChipShapeSprite>();
  // The component keeps a pointer into this list instead of a copy, so the entry has to stay in
  // place until the sprite is chosen.
  shape.amuletHelpChipInfo = &AmuletCreateInfos::Entity().amuletHelpChipInfos.at(index);
  shape.powered = powered;
  return chip;
}

Node& Slate(Node& parent, Vec2 at, Vec2 size) {
  return kit::Plate(parent, "slate", kit::Center(at.x, at.y, size.x, size.y), "ui/grid_board")
      .GetNode();
}

Node& Ornament(Node& parent, int oreId, Vec2 at, float size) {
  AmuletView& view = BuildAmuletView(parent, size);
  view.SetDisplay(OreAmuletDataList::Get(oreId), OreDataList::Get(oreId)->oreColor);
  return view.GetNode().SetPosition(at);
}

CaseSketch::CaseSketch(Node& parent, const std::vector<std::string_view>& rows, float cellSize,
                       Vec2 at)
    : cellSize_(cellSize) {
  // The first row sets the width for the whole map. The rows must be equally long, because the
  // loop below indexes them without a check; an empty list throws here.
  const Cell count(rows.at(0).size(), rows.size());
  board_ = Slate(parent, at, Vec2(count) * cellSize + 2 * kRim);
  // The middle of the bottom left cell, with the board's own middle as origin. For 5 by 3 cells of
  // 110 it is (-220, -110), so At({2, 1}) is (0, 0), and the slate measures 582 by 362 with its
  // rim.
  firstCell_ = (1.0f - Vec2(count)) * cellSize / 2.0f;
  // Cells count upwards but the map is written top row first, so the row index is flipped: with
  // three rows, y = 0 reads rows[2].
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x)
      DrawCell(*board_, rows[count.y - 1 - y][x], At({x, y}), cellSize);
  }
}

Image& CaseSketch::Ore(int oreId, Cell cell, Direction turn, bool powered) const {
  Image& chip = OreChip(*board_, oreId, At(cell), cellSize_, powered);
  chip.GetNode().SetRotation(DirectionExt::ToRot(DirectionExt::Reverse(turn)));
  return chip;
}

Image& CaseSketch::Help(int index, Cell cell, bool powered) const {
  return HelpChip(*board_, index, At(cell), cellSize_, powered);
}

Image& CaseSketch::Mark(std::string_view sprite, Cell cell) const {
  return Icon(*board_, sprite, At(cell), 0.72f * cellSize_);
}

}  // namespace game::sketch
