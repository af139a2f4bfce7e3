/*
 * Tests blocks that heal, the seal balls that delay the healing, and the enchant locks on the
 * bottom row. Tests lay a few cells near the player, hit them, and measure in game time when
 * health returns or what is left standing. Seal balls, equipment and curse are global state read
 * by the blocks, so the order in which a test changes them decides the outcome.
 */
#include "block_test.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "ground/blocks/block_seal_ball.hpp"
#include "ground/tuning/ground_info.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_curse.hpp"

namespace game {
namespace {

using Seals = BlockTest;

constexpr Cell kHeal{0, -32};

TEST_F(Seals, EachSealBallGivesLongerBeforeTheBlockHeals) {
  StartInHollow(StageMode::Normal,
                [] { LayRow(kHeal, {BlockInfo(HealBlock), BlockInfo(SealBallStage)}); });
  // Damages the block once, then counts in steps of 0.1 seconds until its health is full again.
  // The tolerance of 0.15 in the checks allows for one such step.
  const auto secondsToHeal = [this] {
    float seconds = 0;
    for (Hit(kHeal); At(kHeal).hp() < At(kHeal).maxHp(); seconds += 0.1f) {
      // A hit without damage must not restart the wait for healing; if it did, this loop would not
      // end.
      Hit(kHeal, 0);
      Wait(0.1f);
    }
    return seconds;
  };
  EXPECT_NEAR(secondsToHeal(), 2, 0.15f);

  // The first two hits of 999 leave the ball in place, and the third releases it.
  Hit({1, -32}, 999, true);
  Hit({1, -32}, 999, true);
  EXPECT_EQ(GeneralBagSealBall::GetCount(0), 0);
  Hit({1, -32});
  EXPECT_EQ(GeneralBagSealBall::GetCount(0), 1);
  Step(2);
  EXPECT_EQ(Count("shards"), 1) << "the shatter outlives its block";
  // One ball lengthens the wait from 2 to 3.5 seconds. That is also long enough for the shards to
  // disappear before the next check.
  EXPECT_NEAR(secondsToHeal(), 3.5f, 0.15f);
  EXPECT_EQ(Count("shards"), 0);
}

// The first seal row is a lesson, not a wall: the starter gimlo alone cannot break it, but one seal
// ball or the gimlo forged from the first case can.
TEST_F(Seals, TheFirstSealRowGivesWayToOneSealBallOrASecondGimlo) {
  constexpr int kRow = -31;
  StartInHollow(StageMode::Normal, [] { LayArea({-3, kRow}, {3, kRow}, BlockInfo(HealBlock)); });
  struct Case {
    int atk;
    int balls;
    bool breaks;
  };
  // In order of balls, which are never given back.
  constexpr Case kCases[] = {{10, 0, false}, {20, 0, true}, {10, 1, true}};
  int column = -3;
  for (const Case& c : kCases) {
    SCOPED_TRACE(fmt::format("attack {}, seal balls {}", c.atk, c.balls));
    while (GeneralBagSealBall::GetCount(0) < c.balls) GeneralBagSealBall::AddBall(0);
    EquipGimlo(c.atk, 0);
    // The scene is already running here, so the new gimlo is followed by this call, unlike in
    // setups that equip before the start.
    playerEquipInfo::Entity().SetEquip(false);
    // Each case gets a fresh column, starting at -3, because a broken block leaves a hole.
    const Cell block{column++, kRow};
    WarpTo(block + Cell(0, 1));
    // Five seconds outlast the heal waits of 2 and 3.5 seconds, so damage dealt too slowly is
    // undone during the hold.
    Hold("arrows/down", 5);
    EXPECT_EQ(!Stands(block), c.breaks);
  }
}

TEST_F(Seals, AHealedBlocksTimerNeverFreesAnotherBlocksBar) {
  StartInHollow(StageMode::Normal, [] { LayRow(kHeal, {BlockInfo(HealBlock), RockInfo(24)}); });
  Hit(kHeal);
  // Just past the 2 seconds that healing takes, so the block has healed but its bar may still have
  // a timer running when the ground is dropped.
  Wait(2.2f);
  ReloadGround();
  Hit({1, -32});
  Wait(10.5f);
  // The one bar left belongs to the rock. A timer surviving from the heal block could have taken
  // it away.
  EXPECT_EQ(BarCount(), 1);
}

TEST_F(Seals, TheHealNumberIsNotNegativeAfterTheCurseLifts) {
  StartInHollow(StageMode::Ruin, [] {
    GeneralBagCurse::SetExp(800);
    Lay(kHeal, BlockInfo(HealBlock));
  });
  Hit(kHeal);
  // Curse raises maximum health, so lifting it can leave the block with more than its maximum. For
  // example, 149 left of 150 against a new maximum of 100 would make the healed amount -49, which
  // has to show as 0.
  GeneralBagCurse::SetExp(0);
  Wait(5.2f);
  EXPECT_EQ(Text("damage_texts/number"), "0");
}

TEST_F(Seals, AGlowSleepsFarFromTheView) {
  StartInHollow(StageMode::Normal, [] { Lay(kHeal, BlockInfo(SealBallStage)); });
  // The reference is used again after both warps, so the block has to stay built while the player
  // is far away.
  const ParticleEmitter& glow = *GroundBlocks::BlockAt<block_sealBallStage>(kHeal)->particle;
  EXPECT_TRUE(glow.IsPlaying());
  WarpTo({0, -90});
  EXPECT_FALSE(glow.IsLive());
  WarpTo(kStand);
  EXPECT_TRUE(glow.IsPlaying());
}

TEST_F(Seals, TheLastLocksOpenToTheirEnchantsAndThenFallInAChain) {
  StartPastTutorials();
  GroundManager::Entity().FireLoadGroundMethod(-999);
  ReloadGround();
  Step();
  // The reload builds the ground around the player at the surface again, so the bottom row must be
  // requested a second time.
  GroundManager::Entity().FireLoadGroundMethod(-999);
  // A reference to the saved flags, so each check in the loop sees the current state.
  const std::vector<bool>& open = SaveManager::saveDataGeneral->lastEnchantTaskUnlocked;

  for (int index = 0; index < 5; ++index) {
    const Cell lock{index - 2, -999};
    // From the second lock on, the gimlo still carries the previous lock's enchant here, so this
    // also shows that a wrong enchant opens nothing.
    Hit(lock);
    EXPECT_FALSE(open[index]);
    EquipGimlo(1, 1, {Enchant(GroundInfo::Entity().lockEnchantTaskList[index]->DataLabel)});
    playerEquipInfo::Entity().SetEquip(false);
    Hit(lock);
    EXPECT_TRUE(open[index]);
  }

  // One hit for the armour and three for the lock.
  for (int hit = 0; hit < 4; ++hit) Hit({-2, -999}, 999);
  EXPECT_FALSE(Stands({-2, -999}));
  // The next lock still stands at this moment and falls during the wait below. The chain ends at
  // the last lock and spares the bedrock at x = 3.
  EXPECT_TRUE(Stands({-1, -999}));
  EXPECT_EQ(BarCount(), 0);
  Wait(0.8f);
  EXPECT_FALSE(Stands({2, -999}));
  EXPECT_TRUE(Stands({3, -999}));
}

}  // namespace
}  // namespace game
