/*
 * Checks how bomb requests are merged, how far blasts reach and what sets bombs off. The first
 * test calls ResolveBombs on plain data, while the others lay blocks in the hollow, place or
 * release a bomb and look at which cells still stand. Distances count steps along both axes, so a
 * blast covers a diamond.
 */
#include "block_test.hpp"
#include "core/data/totem/totem_data.hpp"
#include "ground/props/bomb_creator.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

using Bombs = BlockTest;

void SetBomb(Cell pos, int area, float fuse) {
  bombCreator::SetBomb(pos, area, {}, fuse, false, BombTypeForBless::None);
}

TEST(BombQueue, EqualRequestsAreDroppedOrFused) {
  const auto request = [](int area, bool fuses, float time = 1) {
    return BombInfo{.exploArea = area, .chargeTime = time, .enableUnion = fuses};
  };
  using AreasAndScales = std::vector<std::pair<int, float>>;
  // These requests share a position. With equal times the second is dropped, or fused if one of
  // the pair allows it: areas add up and each fusion adds 0.5 to the scale, so three of area 1
  // give area 3 at scale 2. Different times keep both, as in the last case.
  const std::tuple<std::vector<BombInfo>, AreasAndScales, int> cases[] = {
      {{request(1, false), request(3, false)}, {{1, 1}}, 0},
      {{request(1, true), request(1, true), request(1, true)}, {{3, 2}}, 2},
      {{request(2, true), request(3, false)}, {{5, 1.5f}}, 1},
      {{request(3, false), request(2, true, 0)}, {{3, 1}, {2, 1}}, 0},
  };
  for (const auto& [requests, expected, fusions] : cases) {
    int fused = 0;
    AreasAndScales bombs;
    for (const BombInfo& info : ResolveBombs(requests, [&](const BombInfo&) { ++fused; })) {
      bombs.emplace_back(info.exploArea, info.bombScale);
    }
    EXPECT_EQ(bombs, expected);
    EXPECT_EQ(fused, fusions);
  }
}

TEST_F(Bombs, ABlastClearsADiamondButNotItsOwnCellOrWhatResists) {
  constexpr Cell kAt{0, -40};
  StartInHollow(StageMode::Normal, [=] {
    LayArea(kAt - 5, kAt + 5, RockInfo(24));
    LayRow({-1, -41}, {BlockInfo(BedRock), BlockInfo(HealBlock), BlockInfo(SealBallStage)});
    Lay({0, -52}, RockInfo(0));
  });
  SetBomb(kAt, 3, 1);
  SetBomb({0, -51}, 3, 0);
  // A fuse of 1 has not yet cleared the rock after 1.5 seconds, but has by 1.7.
  Wait(1.5f);
  EXPECT_TRUE(Stands({1, -40}));
  Wait(0.2f);
  for (Cell gone : {Cell{1, -40}, Cell{0, -43}, Cell{-2, -39}}) EXPECT_FALSE(Stands(gone));
  // Two of these lie four steps away, just outside area 3: {4, -40} and {2, -42}. The three in row
  // -41 are within reach but resist.
  for (Cell left : {kAt, Cell{4, -40}, Cell{2, -42}, Cell{-1, -41}, Cell{0, -41}, Cell{1, -41}}) {
    EXPECT_TRUE(Stands(left)) << left.x << "," << left.y;
  }
  EXPECT_TRUE(Stands({0, -52})) << "a bomb 21 rows away is not set";
  EXPECT_FALSE(At({4, -40}).NeedBoxCollider());
  EXPECT_TRUE(IsLit({5, -40}));
}

TEST_F(Bombs, SteppingOnOneSetsItOffEarly) {
  StartInHollow(StageMode::Normal, [] { Lay({2, -30}, RockInfo(24)); });
  SetBomb({1, -30}, 1, 6);
  // The fuse would run for 6 seconds, so only the player's step can explain a blast this soon.
  Go(Direction::Right, 1);
  Wait(0.3f);
  EXPECT_FALSE(Stands({2, -30}));
}

TEST_F(Bombs, ABlessingFusesAnOresBombsIntoOneThatReachesFurther) {
  StartInHollow(StageMode::Normal, [] {
    // The flag is cleared so that the tutorial awaited below can appear.
    TutorialManager::TutorialPlayed(TutorialName::OreTreeCombineBomb) = false;
    EquipGimlo(1, 1, {Enchant("UnstableOre"), Enchant("UnstableOre")});
    EquipBlessings({BlessingOf("UnstableOre")});
    LayRow({0, -33}, {RockInfo(0, Attachment::Ore, 1), RockInfo(0), RockInfo(0), RockInfo(0)});
  });
  Random::ScriptInts({1, 1, 1, 1});
  Smash({0, -33});
  Step(2);
  EXPECT_EQ(Find("effects/bombs").ChildCount(), 1);
  WaitUntilShown("tutorial/advance");
  EXPECT_FALSE(Stands({2, -33}));
  EXPECT_TRUE(Stands({3, -33}));
}

TEST_F(Bombs, TheBombTotemStopsChainsOfCrates) {
  StartInHollow(StageMode::Normal, [] {
    EquipTotems({TotemDataList::Entity().bombTotem});
    LayRow({0, -33}, {BlockInfo(Crate, CrateType::Bomb), BlockInfo(Crate, CrateType::Bomb)});
    LayRow({5, -33}, {RockInfo(0), RockInfo(0)});
  });
  Smash({0, -33});
  Wait(4);
  EXPECT_FALSE(Stands({5, -33}));
  // The first crate's blast reaches 5 cells, to x = 5. A second blast from x = 1 would reach x =
  // 6, so this rock shows that the other crate did not go off.
  EXPECT_TRUE(Stands({6, -33}));
}

}  // namespace
}  // namespace game
