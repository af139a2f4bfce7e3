/*
 * Reads a help chip from its table record, and has its pictures drawn at the first request instead
 * of at loading.
 */
#include "core/data/amulet/amulet_help_chip_info.hpp"

#include "core/data/table_fields.hpp"

namespace game {

amuletHelpChipInfo::amuletHelpChipInfo(const DataValue& record)
    : isPlugCover(record.BoolOr("isPlugCover", false)),
      minusValue(record.IntOr("minusValue", 1)),
      chipStats_(kChipLength, kChipLength) {
  constexpr std::string_view kLetters = ".#o";  // In the order of ChipStats.
  const Array2D<char> letters = ReadLetterGrid(record["chipStats"], kChipLength, kLetters);
  // A letter's place is its enum value: "#" is found at 1, which is Tile.
  for (Cell cell : letters.Cells())
    chipStats_[cell] = static_cast<ChipStats>(kLetters.find(letters[cell]));
}

const AmuletHelpChipImgGenerator::Cards& amuletHelpChipInfo::Cards() const {
  // An empty list means not drawn yet; one call fills both lists for all stats.
  if (cards_.normal.empty())
    cards_ = AmuletHelpChipImgGenerator::Entity().CreateCardSprites(chipStats_, isPlugCover);
  return cards_;
}

}  // namespace game
