/*
 * Scripts the random integers so that weighted tables, picks and shuffles give results that can be
 * worked out by hand. Where draws are left random, the tests check what must hold for any draw,
 * such as sums and limits. Enumeration helpers are checked at the end.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "core/util/enum_method.hpp"
#include "core/util/percent_calc.hpp"
#include "core/util/util_method.hpp"
#include "engine/storage/data_value.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using namespace testing;
using RandomChoiceTest = SceneTest;

TEST_F(RandomChoiceTest, EachWeightCoversItsOwnRangeOfDraws) {
  // Draws run from 1 to the sum, 40: 1 to 10 give index 0 and 11 to 40 give index 2. The weight of
  // 0 covers no draw.
  PercentCalc table{.percent = {10, 0, 30}};
  for (const auto& [draw, index] : {std::pair{1, 0}, {10, 0}, {11, 2}, {40, 2}}) {
    Random::ScriptInts({draw});
    EXPECT_EQ(table.GetPercentIndex(), index) << draw;
  }
  EXPECT_EQ((PercentCalc{.percent = {0, 0}}).GetPercentIndex(), 0);
}

TEST_F(RandomChoiceTest, AStoredTableDrawsFromItsStoredSum) {
  const auto read = [](const char* json) { return PercentCalcSO(DataValue::Parse(json, "odds")); };
  EXPECT_EQ(
      read(R"({"percentName": ["4", "9"], "percent": [0, 5], "valueSum": 5})").GetPercentName(),
      "9");
  // The stored sum is larger than the weights' real sum of 2, so draws 3 and 4 pass every range
  // and fall back to index 0.
  const PercentCalcSO over = read(R"({"percent": [1, 1], "valueSum": 4})");
  for (const auto& [draw, index] : {std::pair{1, 0}, {2, 1}, {3, 0}, {4, 0}}) {
    Random::ScriptInts({draw});
    EXPECT_EQ(over.GetPercentIndex(), index) << draw;
  }
  // In turn: a sum of 0 over real weights, a table with no weight at all, a negative weight, and
  // fewer names than weights.
  for (const char* wrong :
       {R"({"percent": [1, 1], "valueSum": 0})", R"({"percent": [0], "valueSum": 0})",
        R"({"percent": [3, -1], "valueSum": 2})",
        R"({"percentName": ["a"], "percent": [1, 1], "valueSum": 2})"}) {
    EXPECT_THROW(read(wrong), DataError) << wrong;
  }
}

TEST_F(RandomChoiceTest, ASplitKeepsItsSumAndItsLimit) {
  // 400 is the most that four parts of at most 100 can hold.
  for (int value = 0; value <= 400; value += 5) {
    const std::vector<int> parts = IntMethod::SplitInt(value, 100, 4);
    EXPECT_THAT(parts, AllOf(SizeIs(4), Each(AllOf(Ge(0), Le(100)))));
    EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), value);
  }
  EXPECT_THAT(IntMethod::SplitInt(70, 100, 1), ElementsAre(70));
}

TEST_F(RandomChoiceTest, PicksAreDistinctAndShufflesSwapWithAnyPlace) {
  // Each draw indexes the numbers still left, in order: 2 in {5, 6, 7, 8} is 7, 0 in {5, 6, 8} is
  // 5, 1 in {6, 8} is 8.
  Random::ScriptInts({2, 0, 1});
  EXPECT_THAT(UtilMethod::PickUpNums(3, 5, 8), ElementsAre(7, 5, 8));
  EXPECT_THAT(UtilMethod::PickUpNums(9, 0, 2), UnorderedElementsAre(0, 1, 2));

  std::vector letters{'a', 'b', 'c'};
  // Each place in turn swaps with the drawn one: abc becomes bac, then bca, then acb.
  Random::ScriptInts({1, 2, 0});
  ArrayMethod::ShuffleArray(letters);
  EXPECT_THAT(letters, ElementsAre('a', 'c', 'b'));
  EXPECT_THROW(ArrayMethod::GetRandom(std::vector<int>()), std::out_of_range);
}

struct Menu {
  enum class Order { Newest, by_rank, Top3 };
};

TEST(EnumMethodTest, KnowsTheValuesAndNamesOfAnyEnumeration) {
  using enum Menu::Order;
  EXPECT_THAT(kEnumNames<Menu::Order>, ElementsAre("Newest", "by_rank", "Top3"));
  EXPECT_EQ(EnumMethod::ShiftPlus(Newest), by_rank);
  EXPECT_EQ(EnumMethod::ShiftPlus(Top3), Newest);
  // A value outside the enumeration counts as position 0.
  EXPECT_EQ(EnumMethod::GetEnumInt(static_cast<Menu::Order>(7)), 0);
  EXPECT_EQ(EnumMethod::Parse<Menu::Order>("top3"), std::nullopt);
}

}  // namespace
}  // namespace game
