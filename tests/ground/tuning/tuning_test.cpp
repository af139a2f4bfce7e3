/*
 * Checks the tables and formulas behind generation and rewards at the values where their results
 * change. Random draws are scripted, so a test can place a roll exactly on either side of a limit;
 * the last test leaves them free and checks only ranges. Script calls must come before the
 * calculation that uses the draws, in the order it takes them. Save data such as the depth record
 * and the ending flag also feeds some results.
 */
#include "core/data/block/normal_block_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "engine/base/random.hpp"
#include "engine/storage/assets.hpp"
#include "ground/tuning/cracks_data.hpp"
#include "ground/tuning/curse_info.hpp"
#include "ground/tuning/ground_create_block_info.hpp"
#include "ground/tuning/ground_info.hpp"
#include "ground/tuning/ruin_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

class Tuning : public SceneTest {};

TEST_F(Tuning, ASealRowBelongsToTheBandAboveAndTheLayerBelow) {
  struct Row {
    int y, ground, index, band, layer;
  };
  // Bands and grounds count from the row below a seal, layers from the seal itself: row -100 is
  // still band 0 but already layer 1. Row -800 is the 200th row of ground 3, and -801 the first of
  // ground 4. Layers stop at 4, so -800 does not give 8.
  for (const Row& row : {Row{-1, 0, 1, 0, 0},
                         {-100, 0, 100, 0, 1},
                         {-101, 0, 101, 1, 1},
                         {-800, 3, 200, 7, 4},
                         {-801, 4, 1, 8, 4},
                         {-999, 4, 199, 9, 4}}) {
    SCOPED_TRACE(row.y);
    EXPECT_EQ(YPosToGroundNumber(row.y), row.ground);
    EXPECT_EQ(YPosToInGroundIndex(row.y), row.index);
    EXPECT_EQ(GroundInfo::Entity().YPosToSealIndex(row.y), row.band);
    EXPECT_EQ(YPosToHundredLayer(row.y), row.layer);
  }
}

TEST_F(Tuning, OresLieNearTheDepthsThatTheCatalogGives) {
  // An ore may appear up to this many rows outside its catalog range.
  constexpr int kOverlap = 6;
  const std::pair<const GroundInfoBase*, int> stages[] = {{&GroundInfo::Entity(), 999},
                                                          {&GroundInfoRuin::Entity(), 500}};
  for (const auto& [info, depth] : stages) {
    for (int y = -1; y >= -depth; --y) {
      const OreData* metal = info->GetOreMetalByYPos(y);
      const OreData* gem = info->GetOreGemByYPos(y);
      ASSERT_EQ(metal->oreType, OreType::Metal) << y;
      ASSERT_EQ(gem->oreType, OreType::Gem) << y;
      // Ranges are given as positive depths, with x the shallow end and y the deep end, hence -y
      // in the comparison.
      for (Cell range : {metal->ProduceHeight(), gem->ProduceHeight()}) {
        ASSERT_TRUE(range.x - kOverlap <= -y && -y <= range.y + kOverlap) << y;
      }
    }
  }
}

TEST_F(Tuning, CurvesRoundUpByChanceAndAreReadWithinTheRowsGround) {
  GroundValueCurve line(DataValue::Parse(
      R"({"curve": [[0, 0], [1000, 1000]], "minValue": 0, "maxValue": 3})", "line"));
  // The curve returns the depth itself, so the results show which row was read. Rows run from 30
  // above to 29 below, but stay within the row's own ground: -101 gives 71 to 130, -200 would
  // reach 229 but stops at 199, and -201 starts at 201 instead of 171.
  const std::tuple<int, float, float> spans[] = {
      {-1, 1, 30}, {-101, 71, 130}, {-200, 170, 199}, {-201, 201, 230}};
  for (const auto& [y, first, last] : spans) {
    Random::ScriptInts({0, 1000});
    EXPECT_NEAR(GroundInfo::CalcGroundCurveValue(y, line), first, 0.01);
    EXPECT_NEAR(GroundInfo::CalcGroundCurveValue(y, line), last, 0.01);
  }

  line.curve.keys = {{0, 2.25f}};
  // With a value of 2.25 the fraction is the chance of rounding up: a draw of 0.24 gives 3, and
  // 0.25 gives 2.
  Random::ScriptFloats({0.24f, 0.25f, 0.25f, 0});
  Random::ScriptInts({3, 3});
  EXPECT_EQ(line.Roll(1, 0), 3);
  EXPECT_EQ(line.Roll(1, 0), 2);
  EXPECT_EQ(line.Roll(1, 3), 3);
  EXPECT_EQ(line.Roll(1, 3), 3) << "held at the maximum";
}

TEST_F(Tuning, CratesMayHoldOnlyWhatThePlayerMustFindFirstOrOnlyRuinCoins) {
  const std::string shipped = Assets::Read("data/SingletonSO/GroundInfoRuin.json");
  for (const char* weights : {"[50, 0, 0, 50, 0]", "[0, 0, 0, 0, 100]"}) {
    std::string text = shipped;
    // Finds the array by searching for the two keys in turn, then replaces everything from its
    // opening to its closing bracket. This relies on the order of keys in the file. If a key were
    // missing, the replace would throw and fail the test.
    const size_t start =
        text.find('[', text.find("\"percent\"", text.find("crateDropItemsPercent")));
    text.replace(start, text.find(']', start) + 1 - start, weights);
    EXPECT_NO_THROW(GroundInfoRuin(DataValue::Parse(text, "ruin.json"))) << weights;
  }
}

TEST_F(Tuning, AHighRuinRankRaisesGhostsByOneRankAtMost) {
  const auto& tables = GroundCreateBlockInfo::Entity();
  const std::tuple<int, int, GhostRank> cases[] = {{1, 1, GhostRank::Zero},
                                                   {10, 1, GhostRank::One},
                                                   {1, 50, GhostRank::One},
                                                   {10, 50, GhostRank::Two}};
  for (const auto& [ruinRank, pick, expected] : cases) {
    SaveManager::saveDataGroundOtherRuin->ruinRank = ruinRank;
    // The second draw is the same in all cases. Between cases with the same pick, only ruinRank
    // differs, and going from 1 to 10 raises the result by one rank.
    Random::ScriptInts({pick, 1});
    EXPECT_EQ(tables.GetGhostRankByYPos(-450), expected);
  }
}

TEST_F(Tuning, PotsBlastedFarAwayDoTheLeastGood) {
  const CurseInfo& curse = CurseInfo::Entity();
  const auto& counts = curse.binDropCountDatas;
  Random::ScriptInts({0, 0});
  // The offset {5, -5} is about 7.07 cells away and counts as far, while {7, 0} does not. Far
  // away, a curse pot gives its maximum and a holy pot its minimum.
  EXPECT_EQ(curse.GetPotDropCount(PotType::Curse, false, {5, -5}, {0, 0}), counts[0].maxCount);
  EXPECT_EQ(curse.GetPotDropCount(PotType::HolyLarge, false, {5, -5}, {0, 0}), counts[3].minCount);
  EXPECT_EQ(curse.GetPotDropCount(PotType::Curse, false, {7, 0}, {0, 0}), counts[0].minCount);
  // With the flag set, the same far offset no longer forces the maximum.
  EXPECT_EQ(curse.GetPotDropCount(PotType::Curse, true, {5, -5}, {0, 0}), counts[0].minCount);
}

TEST_F(Tuning, ArtifactLevelsAndCaseSizesFollowTheirDraws) {
  // Five levels for each reward level, -10 to +4 around that, and 1 to 4 more by the depth. A draw
  // past the end of its range takes that end.
  const int base = 5 * RuinInfo::Entity().RewardLv(3);
  // In the first case 5 is held at 4, the draw of 99 allows the depth bonus, and its 5 is held at
  // 4 as well: 4 + 4 = 8. In the second, 100 refuses the bonus, so no third draw is needed. In the
  // third the bonus is 1, and -10 + 1 = -9.
  for (const auto& [draws, level] :
       {std::pair{std::vector{5, 99, 5}, base + 8}, std::pair{std::vector{-10, 100}, base - 10},
        std::pair{std::vector{-10, 0, 1}, base - 9}}) {
    Random::ScriptInts(draws);
    EXPECT_EQ(RuinInfo::Entity().GetArtifactLevel(3, -100), level) << draws[0];
  }
  // The comma scripts the draws before the call. The lowest draw would take reward level 1 too far
  // down, so the level is held at 1.
  EXPECT_EQ((Random::ScriptInts({-10, 100}), RuinInfo::Entity().GetArtifactLevel(1, -100)), 1);

  // After the ending one case in five is small, of 8 to 24 cells.
  const auto cells = [](std::vector<int> draws, float spread) {
    Random::ScriptInts(std::move(draws));
    Random::ScriptFloats({spread});
    return GroundInfo::CalcGimloCaseGridCount(-200);
  };
  SaveManager::saveDataGeneral->ReachHeightRecord = -200;
  // Before the ending two whole-number draws are enough. Afterwards a third decides whether the
  // case is small, with 20 still small and 21 not, and a fourth gives its size.
  const int usual = cells({0, 0}, 1);
  SaveManager::saveDataGeneral->alreadyShowEnding = true;
  EXPECT_EQ(cells({0, 0, 21}, 1), usual);
  EXPECT_EQ(cells({0, 0, 20, 24}, 1), 24);
  EXPECT_EQ(cells({0, 0, 20, 99}, 1), 24);
  EXPECT_EQ(cells({0, 0, 20, 0}, 1), 8);
}

TEST_F(Tuning, RewardsStayInRangeFromTheSurfaceToTheBottom) {
  SaveManager::saveDataGeneral->alreadyShowEnding = true;
  // Steps of 9 rows reach many different positions within the bands and grounds without visiting
  // every row.
  for (int y = 0; y >= -GROUNDHEIGHT; y -= 9) {
    SaveManager::saveDataGeneral->ReachHeightRecord = y;
    const int cells = GroundInfo::CalcGimloCaseGridCount(y);
    EXPECT_TRUE(cells >= 8 && cells <= 42) << y;
    EXPECT_GE(RuinInfo::Entity().GetArtifactLevel(1, y), 1);
    EXPECT_NO_THROW(GroundInfoRuin::Entity().GetOreGemByYPos(y));
  }
  EXPECT_NO_THROW(CracksData::Entity());
}

}  // namespace
}  // namespace game
