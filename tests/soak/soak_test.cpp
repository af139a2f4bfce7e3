#include "soak.hpp"

#include <gtest/gtest.h>

#include "kills.hpp"

namespace game {
namespace {

/// A taste of `make soak`.
class ShortSoak : public testing::TestWithParam<StartingSave> {};

TEST_P(ShortSoak, TheGameSurvives) {
  Soak soak(GetParam(), 1);
  const Soak::Tally tally = soak.Play(300);
  EXPECT_GT(tally.waysOut, 1);
  EXPECT_GE(tally.saves, 10);
}

INSTANTIATE_TEST_SUITE_P(From, ShortSoak,
                         testing::Values(StartingSave::New, StartingSave::Mid, StartingSave::Late),
                         [](const auto& info) {
                           return std::string(kStartingSaveNames[static_cast<size_t>(info.param)]);
                         });

/// A taste of `make soak`'s kills: two of each kind of save, each at a random point of it.
TEST(KillTest, ASaveCutAnywhereLeavesTheTenClassesOfOneMoment) {
  const KillTally tally = KillWhileSaving(SOAK_PROGRAM, 2 * std::ssize(kSaveKindNames));
  EXPECT_TRUE(tally.Sound()) << tally.mixed << " mixed, " << tally.strange << " unknown, "
                             << tally.fallbacks << " fallbacks, " << tally.lost << " lost, "
                             << tally.doubled << " doubled, " << tally.wrongSaves << " wrong";
  EXPECT_GT(tally.inside, tally.kills / 2);
}

}  // namespace
}  // namespace game
