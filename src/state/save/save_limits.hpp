#pragma once

#include <fmt/format.h>

#include <span>
#include <string_view>
#include <vector>

#include "core/game.hpp"
#include "engine/storage/data_value.hpp"

namespace game {

/// The sizes of the tables that saved values point into.
struct SaveLimits {
  /// Loads the tables on first use.
  static const SaveLimits& Current();

  SaveLimits();

  int Enchants() const { return static_cast<int>(enchantLevels.size()); }

  int ores;
  int normalBlocks;
  int totems;
  int haniwaHeads;
  int haniwaBodies;
  int helpChips;
  int lockTasks;
  int ruinRanks;
  /// For each enchant, the levels that have a value; there may be more than its MaxLv.
  std::vector<int> enchantLevels;
};

/// Never shortens; the new entries are 0 or false.
template <class T>
void GrowTo(std::vector<T>& list, int length) {
  if (std::ssize(list) < length) list.resize(length);
}

// Tests of loaded values, and of values about to be saved. Each throws a DataError whose message
// begins with the field's name as the save text writes it: `CoinCount is -5, outside 0 to ...`.

void CheckThat(std::string_view field, bool holds, std::string_view otherwise);
void CheckRange(std::string_view field, int value, int min, int max);
void CheckRange(std::string_view field, float value, float min, float max);
void CheckIndex(std::string_view field, int index, int length);
/// Any negative index stands for none.
void CheckOptionalIndex(std::string_view field, int index, int length);
/// Not negative. Levels and the uncapped counts have no upper limit here: the game takes some
/// levels beyond their stated highest.
void CheckLevel(std::string_view field, int level);
/// A row of the ground: 0 at the surface, negative below.
void CheckRow(std::string_view field, int row);
/// Each value, named with its index: `OreCounts[3] is -1, ...`.
void CheckEach(std::string_view field, std::span<const int> values, int min, int max);
void CheckLevels(std::string_view field, std::span<const int> levels);

/// Runs `check` on each item of a list, so that an error names the item too:
/// `GimloInfoList[12].Rank is 0, outside 1 to 5`.
template <class List, class Check>
void CheckEach(std::string_view field, const List& items, Check check) {
  int index = 0;
  for (const auto& item : items) {
    try {
      check(item);
    } catch (const DataError& error) {
      throw DataError(fmt::format("{}[{}].{}", field, index, error.what()));
    }
    ++index;
  }
}

/// Runs `check` on one record, so that an error names the record too: `tempGimloOnSmith.Rank ...`.
template <class Check>
void CheckWithin(std::string_view field, Check check) {
  try {
    check();
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}.{}", field, error.what()));
  }
}

template <class Enum>
void CheckEnum(std::string_view field, Enum value, Enum last) {
  CheckRange(field, static_cast<int>(value), 0, static_cast<int>(last));
}

}  // namespace game
