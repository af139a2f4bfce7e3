#pragma once

#include <vector>

#include "core/util/percent_calc.hpp"
#include "engine/storage/data_value.hpp"

// Readers for the fields of the ground's tables whose length the game relies on.

namespace game {

/// Returns `list`, having rejected it unless it has `count` entries.
DataValue Sized(const DataValue& list, int count);
/// A weighted table of exactly `count` entries.
PercentCalcSO ReadWeights(const DataValue& table, int count);

/// A list of `count` records that read themselves.
template <class Record>
std::vector<Record> ReadRecords(const DataValue& list, int count) {
  return Sized(list, count).List([](const DataValue& item) { return Record(item); });
}

}  // namespace game
