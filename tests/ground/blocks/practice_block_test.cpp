/*
 * Checks that the practice block logs the damage it took per second and cannot be destroyed.
 */
#include <gmock/gmock.h>

#include "block_test.hpp"
#include "engine/base/log.hpp"
#include "ground/blocks/block_dps_checker.hpp"

namespace game {
namespace {

using PracticeBlockTest = BlockTest;

TEST_F(PracticeBlockTest, AGroundThatHoldsItGetsTheBlockThatLogsDamagePerSecond) {
  static constexpr Cell kTarget = kStand + Cell{1, 0};
  StartInHollow(StageMode::Normal, [] { Lay(kTarget, BlockInfo(DPSChecker)); });
  std::vector<std::string> lines;
  Log::Written.Subscribe([&](const LogEntry& entry) { lines.push_back(entry.message); });
  auto* target = GroundBlocks::BlockAt<block_dpsChecker>(kTarget);
  ASSERT_NE(target, nullptr);
  Hit(kTarget, 60);
  Hit(kTarget, 40);
  Wait(3.1f);
  Hit(kTarget, 1'000'000);
  At(kTarget).HitByBomb();
  Wait(3.1f);
  // Damage is summed over 3 seconds and divided: (60 + 40) / 3 logs 33, and 1,000,000 / 3 logs
  // 333333, so the bomb hit adds nothing.
  EXPECT_THAT(lines, testing::ElementsAre("33", "333333"));
  EXPECT_TRUE(Stands(kTarget));
}

}  // namespace
}  // namespace game
