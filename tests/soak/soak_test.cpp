#include "soak.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace game
