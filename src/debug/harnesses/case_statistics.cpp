/*
 * Draws many random gimlo cases for each number of open cells and reduces one figure of each to a
 * spread, a range or a mean. `Sample` makes the cases, and the tests work on the list that it
 * returns, sending the results to the log, to a curve or to a plotted line. Each call draws new
 * cases, so the figures differ a little from one run to the next. The loops over cells include
 * both bounds.
 */
#include "debug/harnesses/case_statistics.hpp"

#include <fmt/format.h>

#include <numeric>

#include "engine/base/log.hpp"
#include "engine/render/line.hpp"
#include "engine/text/label.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/gimlo_case_info.hpp"

namespace game {
namespace {

constexpr int kSampleSize = 1000;
constexpr int kSmallSampleSize = 100;
constexpr int kFewestCells = 8;
constexpr int kMostCells = 40;
constexpr int kHighestCost = 6;
constexpr float kPriceTextLift = 0.8f;

/// One figure of each of `size` new cases.
template <class Figure>
auto Sample(int openCount, Figure figure, int size = kSampleSize) {
  // A figure may be a data member, a method or a lambda. A data member yields a reference, which
  // the decay strips, so the list holds plain values such as `int`.
  std::vector<std::decay_t<std::invoke_result_t<Figure, const GimloCaseInfo&>>> values(size);
  for (auto& value : values)
    value = std::invoke(figure, *GimloCaseCreater::CreateGimloCase(openCount));
  return values;
}

// Sums in double, so whole numbers keep their fraction: 1 and 2 give 1.5. The list must not be
// empty.
template <class Number>
float Mean(const std::vector<Number>& values) {
  return static_cast<float>(std::accumulate(values.begin(), values.end(), 0.0) /
                            static_cast<double>(values.size()));
}

// Drops the fraction: 1 and 2 give 1. The sum has 64 bits, because a thousand prices above some
// 2.1 million would overflow an `int`. An empty list would divide by zero.
int WholeMean(const std::vector<int>& values) {
  return static_cast<int>(std::accumulate(values.begin(), values.end(), int64_t{0}) /
                          std::ssize(values));
}

}  // namespace

void caseCostTest::CostTest() {
  for (int cells = gridMin; cells <= gridMax; ++cells) {
    const std::vector<int> costs = Sample(cells, &GimloCaseInfo::baseCost);
    std::string line = fmt::format("<{}> ", cells);
    // Costs outside 1 to 6 still count among the thousand cases but get no entry, so a line can
    // add up to less than 100%. A cost found 250 times shows as 25.0%.
    for (int cost = 1; cost <= kHighestCost; ++cost) {
      const auto count = static_cast<double>(std::ranges::count(costs, cost));
      if (count > 0) line += fmt::format("{}: {:.1f}%  ", cost, count * 100 / kSampleSize);
    }
    Log::Info(line);
  }
}

void caseCostTest::DenseTest() {
  std::vector<float> means;
  for (int cells = gridMin; cells <= gridMax; ++cells) {
    const std::vector<float> values = Sample(cells, [cells](const GimloCaseInfo& info) {
      return GimloCaseCreater::GridDenseValue(info.GridIsOpenArray2D()) * static_cast<float>(cells);
    });
    const auto [min, max] = std::ranges::minmax(values);
    means.push_back(Mean(values));
    Log::Info(fmt::format("<{}> min:{} max:{} ave:{}", cells, min, max, means.back()));
  }
  // The mean of the means. Each cell count has the same sample size, so none weighs more than
  // another.
  Log::Info(fmt::format("{}", Mean(means)));
}

void caseCostTest::CostAveGraph() {
  // Emptied first, so that a second press replaces the keys and does not append to them.
  animationCurve.keys.clear();
  for (int cells = gridMin; cells <= gridMax; ++cells) {
    animationCurve.keys.push_back(
        {static_cast<float>(cells), Mean(Sample(cells, &GimloCaseInfo::baseCost))});
  }
}

void gimloCaseTest::PriceCheck() {
  animationCurve.keys.clear();
  for (int cells = kFewestCells; cells <= kMostCells; ++cells) {
    // With the small sample the 33 cell counts from 8 to 40 take 3300 cases, a tenth of what
    // `CheckPrice` draws.
    const float mean = Mean(Sample(cells, &GimloCaseInfo::SmithPrice, kSmallSampleSize));
    animationCurve.keys.push_back({static_cast<float>(cells), mean});
    Log::Info(fmt::format("{} : {}", cells, mean));
  }
}

namespace ForDebug {

int casePriceLine::GetPrice(int openCount) {
  return WholeMean(Sample(openCount, &GimloCaseInfo::SmithPrice));
}

void casePriceLine::Draw() {
  // Counts down and stops before child 0. Going backwards keeps the indices still to come valid,
  // whether or not a destroyed child leaves the list at once.
  for (int i = GetNode().ChildCount() - 1; i > 0; --i)
    GetNode().Child(i).SetActive(false).Destroy();
  std::vector<Vec2> points;
  for (int cells = startX; cells <= endX; ++cells) {
    const int price = GetPrice(cells);
    // One unit across for each open cell. With `valuePerY` at 0.2, a price of 50 lies 10 units up.
    const Vec2 point{static_cast<float>(cells), valuePerY * static_cast<float>(price)};
    points.push_back(point);
    Node& cellsText = AddText(cells, point);
    // The cell count sits on the point at half size, and the price above it at full size.
    cellsText.SetScale(cellsText.Scale() / 2.f);
    AddText(price, point + Vec2{0, kPriceTextLift});
  }
  GetNode().Require<Line>().SetPoints(std::move(points));
}

void casePriceLine::CheckPrice() {
  for (int cells = kFewestCells; cells <= kMostCells; ++cells) {
    const std::vector<int> prices = Sample(cells, &GimloCaseInfo::SmithPrice);
    const auto [min, max] = std::ranges::minmax(prices);
    Log::Info(fmt::format("Min:{} Max:{} Ave:{}", min, max, WholeMean(prices)));
  }
}

void casePriceLine::PrintPrice() { Log::Info(std::to_string(GetPrice(count))); }

Node& casePriceLine::AddText(int number, Vec2 position) {
  // The text becomes a child of the plot's node, where the next `Draw` finds and removes it.
  Label& label = Instantiate(textTemplate, GetNode());
  return label.SetText(std::to_string(number)).GetNode().SetPosition(position);
}

}  // namespace ForDebug

}  // namespace game
