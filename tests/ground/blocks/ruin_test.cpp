/*
 * Plays ruin blocks through a running scene. Each test lays cells and sets bags or save flags
 * inside a setup callback, then hits, digs or bombs those cells, lets time pass, and reads back
 * the ground, the drops and the global bags and save data. Blocks finish their work over several
 * frames, so the waits between an action and its check are part of each scenario. Drops count
 * towards a bag after CollectDrops, which is why it precedes the bag checks.
 */
#include "block_test.hpp"
#include "core/data/block/normal_block_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/audio/audio.hpp"
#include "ground/blocks/block_normal.hpp"
#include "ground/props/torch_creator.hpp"
#include "ground/ruin/block_altar.hpp"
#include "ground/ruin/block_ghost.hpp"
#include "ground/ruin/block_grave.hpp"
#include "ground/tuning/curse_info.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/artifact_info.hpp"

namespace game {
namespace {

using Ruin = BlockTest;
using Counts = std::map<std::string, int>;

// Returns a reference, so a test that writes through it changes the live save.
SaveDataGroundOtherRuin& RuinSave() { return *SaveManager::saveDataGroundOtherRuin; }

TEST_F(Ruin, ThePlayerBreaksIntoARoomTakesAGhostAndWakesAnArtifact) {
  StartInHollow(StageMode::Ruin, [] {
    LayRoom({-4, -34}, 9);
    Lay({0, -32}, BlockInfo(Ghost, GhostRank::Two));
    Lay({0, -33}, BlockInfo(Artifact, 50));
  });
  // No ghost is in the bag yet, so this hit must not wake the artifact: the one collected below
  // carries the ghost taken later.
  Hit({0, -33}, 999);
  Smash({4, -31});
  EXPECT_FALSE(IsLit({-3, -33})) << "a corner lets no light in";

  DigDown(2);
  EXPECT_TRUE(IsLit({-3, -33}));
  CollectDrops();
  ASSERT_EQ(GeneralBagGhost::GetSum(), 1);
  // The bag now holds a rank Two and a rank Zero ghost. The wake-up must spend exactly one, and
  // the rank read back below shows that it was the Two.
  GeneralBagGhost::Add(GhostRank::Zero);

  DigDown(1);
  EXPECT_EQ(GeneralBagGhost::GetSum(), 1) << "hits during the wake-up take no more ghosts";
  ASSERT_EQ(GeneralBagArtifact::GetSum(), 1);
  EXPECT_EQ(GeneralBagArtifact::GetData(0)->ghostRank, GhostRank::Two);
  // The cell was laid with 50, and the tens digit stores the head plus one, so 50 reads as head 4
  // and 0 would mean no head.
  EXPECT_EQ(GeneralBagArtifact::GetData(0)->headDataID, 4);
}

TEST_F(Ruin, AltarsAskTheirPriceAndTheirHolyItemsComeAfterTheyAreGone) {
  // The tens digit of an altar cell marks a big altar, so 11 here is a big one and the 2, 2 and 0
  // beside it are not.
  constexpr Cell kGhostAltar{0, -31};
  constexpr Cell kMet{1, -31};
  constexpr Cell kUnmet{2, -31};
  StartInHollow(StageMode::Ruin, [=] {
    RuinSave().skullAnimPlayed.fill(true);
    GeneralBagCurse::SetExp(500);
    EquipGimlo(1, 1, {Enchant(EnchantDataList::Get(32)->DataLabel)});
    LayRow(kGhostAltar,
           {BlockInfo(Altar, 11), BlockInfo(Altar, 2), BlockInfo(Altar, 2), BlockInfo(Altar, 0)});
  });
  const float curse = GeneralBagCurse::CurseEXP();
  // Four altars are hit but one falls. The big altar has no ghost to take yet, and the two hits on
  // kUnmet are not enough to break it at any point in the test.
  for (Cell altar : {kGhostAltar, kGhostAltar, kMet, kUnmet, kUnmet, Cell{3, -31}}) Hit(altar);
  Wait(1);
  EXPECT_EQ(RuinSave().destroyedAltarCounts[0], 1);

  GeneralBagGhost::Add(GhostRank::Two);
  Hit(kGhostAltar);
  Hit(kMet);
  WaitUntil([=] { return !Stands(kGhostAltar); });
  // The holy items appear a little after the altar has gone, so collecting at once could miss
  // them.
  Wait(0.1f);
  CollectDrops();
  EXPECT_TRUE(Stands(kUnmet));
  EXPECT_EQ(RuinSave().destroyedAltarCounts[0], 3);
  const CurseInfo& table = CurseInfo::Entity();
  // The rank Two ghost adds two bonuses before the multiplier, and rounding comes last. With
  // invented values of 2 for the multiplier, 10 for the count and 3 for the bonus, this gives 2 *
  // (10 + 6) = 32, and the two small altars bring the total to 52.
  const int forGhost =
      RoundToInt(table.bigAltarMulti * (table.altarDropCount + 2 * table.altarDropGhostBonus));
  EXPECT_FLOAT_EQ(curse - GeneralBagCurse::CurseEXP(), 2 * table.altarDropCount + forGhost);
}

TEST_F(Ruin, PotsAndGhostsShrugOffASecondBombOfTheSameMoment) {
  constexpr Cell kPot{8, -30};
  constexpr Cell kGhost{9, -30};
  StartInHollow(StageMode::Ruin,
                [=] { LayRow(kPot, {BlockInfo(RuinPot, PotType::Curse), BlockInfo(Ghost)}); });
  // Each block is bombed twice with no time between, and once more 0.15 seconds later while its
  // destruction may still be under way.
  for (Cell pos : {kPot, kPot, kGhost, kGhost}) At(pos).HitByBomb();
  Wait(0.15f);
  for (Cell pos : {kPot, kGhost}) At(pos).HitByBomb();
  EXPECT_FALSE(Stands(kGhost));

  // A curse pot blasted far from the player gives its maximum. Matching that number exactly proves
  // that three blasts paid out once.
  const int most = CurseInfo::Entity().binDropCountDatas[0].maxCount;
  EXPECT_EQ(Drops(), (Counts{{"items/curse", most}}));
  // Curse lying on the ground is also counted in the save, and the count must return to zero when
  // the items are collected.
  EXPECT_EQ(RuinSave().storedCurse, most);
  CollectDrops();
  EXPECT_EQ(RuinSave().storedCurse, 0);
  EXPECT_GT(GeneralBagCurse::CurseEXP(), 0);
}

TEST_F(Ruin, TwoTotemsTurnCursePotsIntoOneHolyItemEach) {
  StartInHollow(StageMode::Ruin, [] {
    EquipTotems({TotemDataList::Entity().purifyTotem, TotemDataList::Entity().lightTotem});
    LayRow({4, -30},
           {BlockInfo(RuinPot, PotType::HolyLarge), BlockInfo(RuinPot), BlockInfo(RuinPot)});
  });
  torchCreator::SetTorch(kStand);
  Wait(0.9f);
  // The torch has broken one of the two pots laid without a type, while the large holy pot stays
  // whole. Smashing the last one then brings the total to two holy items.
  EXPECT_EQ(Audio::PlayCount("effects/ruin_pot_destroy"), 1);
  EXPECT_TRUE(Stands({4, -30}));
  Smash({6, -30});
  EXPECT_EQ(Drops(), (Counts{{"items/holy", 2}}));
}

TEST_F(Ruin, AGravePointsWithinItsLayerAndBreaksOnlyWithNoGhostLeft) {
  constexpr Cell kGrave{0, -102};
  StartPastTutorials([=] {
    StageManager::AccessStageMode() = StageMode::Ruin;
    // Clears a square of 41 by 41 cells, so that no other ghost nearby can become the target.
    LayArea(kGrave - 20, kGrave + 20, kNoBlock);
    Lay(kGrave, BlockInfo(Grave));
    for (Cell pos : {Cell{0, -99}, Cell{5, -102}, Cell{-5, -102}}) Lay(pos, BlockInfo(Ghost));
  });
  // The player is still at the surface, where the ground is built down to row -64, so the grave's
  // rows have to be requested.
  GroundManager::Entity().FireLoadGroundMethod(kGrave.y);
  // The ghost at {0, -99} is nearest, 3 cells away, but row -99 belongs to the layer above. The
  // other two tie at 5 cells, and the left one is expected.
  EXPECT_EQ(GroundBlocks::BlockAt<block_grave>(kGrave)->GetTargetGhost()->pos, Cell(-5, -102));

  Hit(kGrave);
  Smash({5, -102});
  Smash({-5, -102});
  for (int hit = 0; hit < 3; ++hit) Hit(kGrave);
  Wait(8.5f);
  // Reading ghostTM needs a live grave, so the three hits above must not have broken it. The ghost
  // left at {0, -99} does not protect it either, being in another layer.
  const Vec2 spirit = GroundBlocks::BlockAt<block_grave>(kGrave)->ghostTM->Position();
  EXPECT_NEAR(glm::distance(spirit, Vec2(-3.5f, 0)), 0, 0.01f);
  for (int hit = 0; hit < 3; ++hit) Hit(kGrave, 999, true);
  EXPECT_FALSE(Stands(kGrave));
}

TEST_F(Ruin, ACoffinOpensOnceAndOnlyBelowItsBorder) {
  constexpr Cell kTop{20, -30};
  StartInHollow(StageMode::Ruin, [=] {
    Lay(kTop, BlockInfo(MummyTransparent));
    Lay({20, -31}, BlockInfo(Mummy, 600));
  });
  // The coffin's 600 stands for a border of 60 levels. Exactly 60 levels of curse keeps it shut,
  // and one point less opens it.
  GeneralBagCurse::SetExp(60 * GeneralBagCurse::ExpPerLv);
  Hit(kTop);
  EXPECT_EQ(At({20, -31}).blockInfo().y, 600);

  GeneralBagCurse::LoseEXP(1);
  Hit(kTop);
  Hit(kTop);
  // The last digit is the opened flag. The second hit must neither change the cell again nor
  // repeat the drops checked below.
  EXPECT_EQ(At({20, -31}).blockInfo().y, 601);
  Wait(4);
  EXPECT_NEAR(Drops()["items/ruin_coin"], 11, 1);
  EXPECT_EQ(Drops()["items/ore_tree_case"], 1);
  CollectDrops();
  EXPECT_EQ(GeneralBagGhost::GetSum(), 3);
}

// The fixture fails on any error logged, as by a timer that outlives its block.
TEST_F(Ruin, NothingThatABlockBeganGoesOnOnceItsGroundIsDropped) {
  // The key is for the treasure box, whose 12 means locked and gold. The two ghosts are there to
  // be spent by the blocks that ask for one.
  constexpr int kRow = -32;
  StartInHollow(StageMode::Ruin, [] {
    RuinSave().skullAnimPlayed.fill(true);
    GeneralBagKey::AddKey(1);
    for (int i = 0; i < 2; ++i) GeneralBagGhost::Add(GhostRank::Zero);
    LayRow({-4, kRow}, {BlockInfo(RuinPot), BlockInfo(Ghost), BlockInfo(TreasureBox, 12),
                        BlockInfo(Altar, 1), BlockInfo(Altar, 2), BlockInfo(Artifact),
                        BlockInfo(Grave), BlockInfo(Mummy, 600), BlockInfo(HealBlock)});
  });
  Wait(3);  // For the ghosts to catch up with the player.
  for (const int x : {-4, -3}) At({x, kRow}).HitByBomb();
  for (const int x : {-2, -1, -1, 0, 1, 2, 3, 4}) Hit({x, kRow});
  // One frame lets the hits start their routines, and the reload then drops the blocks in the
  // middle of them.
  Step();
  ReloadGround();
  Wait(6);
  for (int x = -4; x <= 4; ++x) EXPECT_TRUE(Stands({x, kRow})) << x;
  // The ghosts stay spent although the artifact's wake-up was cut off and gave nothing.
  EXPECT_EQ(GeneralBagGhost::GetSum(), 0);
  EXPECT_EQ(Find("ghost_flights").ChildCount(), 0);
  EXPECT_EQ(GeneralBagArtifact::GetSum(), 0);
  EXPECT_EQ(BarCount(), 0);
}

TEST_F(Ruin, AltarRockIsTheHardestAndAlchemyNeverMakesIt) {
  const int lastKind = NormalBlockDataList::Entity().DataSum() - 1;
  StartInHollow(StageMode::Ruin, [=] {
    LayRow({1, -30}, {RockInfo(lastKind), RockInfo(NormalBlockData::kAltarRockID),
                      RockInfo(NormalBlockData::kHardAltarRockID)});
  });
  EXPECT_GT(At({2, -30}).maxHp(), At({1, -30}).maxHp());
  for (const auto& [x, steps] : {std::pair{1, 1}, {2, 2}, {3, 1}}) {
    auto& rock = *GroundBlocks::BlockAt<block_normal>({x, -30});
    // Alchemy changes the block in place, so its data is read again on each pass. The loop ends
    // only if every call brings the kind closer to 0. A step onto altar rock would raise maxHp and
    // fail the assertion.
    while (rock.blockData()->DataID > 0) {
      const int before = rock.maxHp();
      rock.AlchemyToWeak(steps);
      ASSERT_LE(rock.maxHp(), before) << "kind " << rock.blockData()->DataID;
    }
  }
}

TEST_F(Ruin, ARuinBoxsCaseComesAfterTheBoxIsGone) {
  StartInHollow(StageMode::Ruin, [] { Lay({5, -30}, BlockInfo(RuinBox)); });
  Hit({5, -30}, 999, true);
  // Scripted after the first hit, so that hit cannot use up the draws. The 6 comes back as the
  // number of coins.
  Random::ScriptInts({6, 25});
  Hit({5, -30});
  Wait(0.3f);
  EXPECT_EQ(Drops(), (Counts{{"items/ruin_coin", 6}, {"items/ore_tree_case", 1}}));
}

}  // namespace
}  // namespace game
