/*
 * Draws an index from a list of weights by rolling a number and subtracting the weights from it in
 * turn. Both classes share DrawIndex; one adds up its own sum, the other takes it from its table.
 */
#include "core/util/percent_calc.hpp"

#include <fmt/format.h>

#include <numeric>

#include "engine/base/random.hpp"
#include "engine/storage/data_value.hpp"

namespace game {
namespace {

constexpr int kMaxWeight = 1'000'000;

int Sum(const std::vector<int>& weights) {
  return std::accumulate(weights.begin(), weights.end(), 0);
}

int DrawIndex(const std::vector<int>& weights, int sum) {
  // With weights 70, 25, 5 and a roll of 80, the rest goes to 10 and then -15, so index 1 is
  // drawn. An entry of weight 0 cannot be drawn, as the rest is still above 0 there.
  int rest = Random::Int(1, sum + 1);
  for (int index = 0; index < std::ssize(weights); ++index) {
    rest -= weights[index];
    if (rest <= 0) return index;
  }
  return 0;
}

}  // namespace

int PercentCalc::GetPercentIndex() {
  // Resetting the sum to 0 or less makes the next draw add up the weights again.
  if (valueSum <= 0) valueSum = Sum(percent);
  return DrawIndex(percent, valueSum);
}

PercentCalcSO::PercentCalcSO(const DataValue& table)
    : percent(table["percent"].List(
          [](const DataValue& weight) { return weight.IntIn(0, kMaxWeight); })),
      valueSum(table["valueSum"].Int()) {
  // The stored sum is drawn from as it stands: a larger one gives its overflow to the first entry,
  // a smaller one starves the last.
  table["valueSum"].Require(valueSum > 0, "must be above 0");
  // Names are optional; without them the name getters throw, since they index with at().
  if (!table.Has("percentName")) return;
  percentName = table["percentName"].Strings();
  table["percentName"].Require(percentName.size() == percent.size(),
                               "needs one name for each weight");
}

PercentCalcSO PercentCalcSO::Load(std::string_view name) {
  return PercentCalcSO(DataValue::Load(fmt::format("data/{}.json", name)));
}

int PercentCalcSO::GetPercentIndex() const { return DrawIndex(percent, valueSum); }

}  // namespace game
