/*
 * Checks the ore tree's rules: the ores a level costs, the distance to the next rise of a stat,
 * the size of the crown, and whether every ore can be found early enough. The first three call
 * plain functions with values on both sides of a step. The last reads the ground data itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/data/ore/ore_data.hpp"
#include "state/ground/cell_info.hpp"
#include "state/ground/ground_assets.hpp"
#include "support/scene_test.hpp"
#include "workshop/ore_tree/devote/devotion.hpp"
#include "workshop/ore_tree/looks/tree_growth.hpp"

namespace game {
namespace {

class OreTreeRules : public SceneTest {};

TEST_F(OreTreeRules, ALevelCostsMoreOresStepByStep) {
  // The pairs sit at the edges of the steps. From 100 to 299 the cost grows by 50 every 20 levels,
  // so level 299 is nine steps up: 500 + 9 * 50 = 950.
  const std::pair<int, int> cases[] = {{1, 10},    {9, 10},    {10, 30},    {99, 400},
                                       {100, 500}, {119, 500}, {120, 550},  {299, 950},
                                       {300, 999}, {999, 999}, {1000, 9999}};
  for (const auto& [level, ores] : cases) EXPECT_EQ(GetLvupOreCount(level), ores) << level;
}

// Level 100 is the top: from 99 one level is left, from 100 there is no answer. An interval of
// zero or less gives none either, and so is never divided by.
TEST_F(OreTreeRules, NoRiseIsPromisedAtTheTopLevelOrWithoutAnInterval) {
  EXPECT_EQ(LevelsToNextRise(4, 5), 1);
  EXPECT_EQ(LevelsToNextRise(5, 5), 5);
  EXPECT_EQ(LevelsToNextRise(99, 5), 1);
  EXPECT_FALSE(LevelsToNextRise(100, 5));
  EXPECT_FALSE(LevelsToNextRise(7, 0));
  EXPECT_FALSE(LevelsToNextRise(7, -1));
}

TEST_F(OreTreeRules, TheCrownWidensAndGainsRows) {
  using namespace tree_growth;
  const float firstRow = defaultWidth_base - defaultWidthDifPerLast;
  // The first row has no leaves up to 57 and gets its first width at 58. However far the tree
  // grows, a row stops at 300.
  EXPECT_EQ(LeafWidth(57, firstRow), 0);
  EXPECT_NEAR(LeafWidth(58, firstRow), 4.003f, 1e-4f);
  EXPECT_NEAR(LeafWidth(2000, defaultWidth_base), 13.225f, 1e-4f);
  EXPECT_EQ(LeafWidth(1'000'000, defaultWidth_base), 300);

  // Values up to 60 share the lowest rate. At 150 it is five times as high.
  EXPECT_EQ(FallRate(10, 40), FallRate(10, 60));
  EXPECT_FLOAT_EQ(FallRate(10, 150), 5 * FallRate(10, 60));
}

// The tree never comes to a player who cannot find one of them.
TEST_F(OreTreeRules, EveryOreLiesInTheFirstTwoGrounds) {
  std::set<int> found;
  for (const char* name : {"DefaultBlockData", "DefaultBlockDataRuin"}) {
    const auto ground = GroundAssets::DefaultGround(name);
    for (Cell info : ground.array) {
      // Only a normal block carries an ore ID, so the type in x is checked before the cell is read
      // as one.
      if (info.x == static_cast<int>(BlockType::NormalBlock)) {
        found.insert(NormalBlockCell::GetAttachedOreID(info));
      }
    }
  }
  // The set covers both grounds together, so an ore may be missing from one of them.
  for (const OreData* ore : OreDataList::Entity().Real()) {
    EXPECT_TRUE(found.contains(ore->DataID)) << ore->DataID;
  }
}

}  // namespace
}  // namespace game
