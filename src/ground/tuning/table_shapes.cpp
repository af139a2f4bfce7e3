/*
 * Checks the length of lists in data tables before they are used.
 */
#include "ground/tuning/table_shapes.hpp"

#include <fmt/format.h>

namespace game {

DataValue Sized(const DataValue& list, int count) {
  list.Require(list.Size() == count, fmt::format("needs {} entries", count));
  return list;
}

PercentCalcSO ReadWeights(const DataValue& table, int count) {
  // Called only for its check.
  Sized(table["percent"], count);
  return PercentCalcSO(table);
}

}  // namespace game
