#pragma once

#include <string_view>
#include <vector>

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

// Tests of loaded values. Each throws a DataError that names the field.

void CheckThat(std::string_view field, bool holds, std::string_view otherwise);
void CheckRange(std::string_view field, int value, int min, int max);
void CheckIndex(std::string_view field, int index, int length);
/// Any negative index stands for none.
void CheckOptionalIndex(std::string_view field, int index, int length);
/// Not negative. Levels have no upper limit here: the game takes some beyond their stated highest.
void CheckLevel(std::string_view field, int level);

template <class Enum>
void CheckEnum(std::string_view field, Enum value, Enum last) {
  CheckRange(field, static_cast<int>(value), 0, static_cast<int>(last));
}

}  // namespace game
