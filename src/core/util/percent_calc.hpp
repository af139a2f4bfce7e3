#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.hpp"

namespace engine {
class DataValue;
}

namespace game {

/// A weighted choice whose weights a scene builder sets: `PercentCalc{.percent = {70, 25, 5}}`.
struct PercentCalc {
  std::vector<std::string> percentName{};
  std::vector<int> percent{};
  /// Worked out on the first draw and then kept.
  int valueSum = -1;

  /// An index, drawn with a chance in proportion to its weight; 0 when all weights are 0.
  int GetPercentIndex();
};

/// A weighted choice of the designer tables:
/// `{"percentName": ["Few", "Many"], "percent": [70, 30], "valueSum": 100}`.
class PercentCalcSO {
 public:
  PercentCalcSO() = default;
  /// Rejects a table whose sum is wrong or 0, or that has names but not one for each weight.
  explicit PercentCalcSO(const DataValue& table);
  /// A table in a file of its own: "GimloAtkRankPercent" is `data/GimloAtkRankPercent.json`.
  static PercentCalcSO Load(std::string_view name);

  /// An index, drawn with a chance in proportion to its weight.
  int GetPercentIndex() const;
  const std::string& GetPercentName() const { return percentName.at(GetPercentIndex()); }
  const std::string& GetMinPercentName() const { return percentName.at(0); }
  const std::string& GetMaxPercentName() const { return percentName.at(percentName.size() - 1); }

  std::vector<std::string> percentName;
  std::vector<int> percent;
  int valueSum = 0;
};

}  // namespace game
