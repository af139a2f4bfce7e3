/*
 * Checks storage that allocates cells in bands of five rows: Hold creates the band on demand,
 * while Find returns null for a band not held or a cell outside the ground.
 */
#include <gtest/gtest.h>

#include "state/ground/ground_array.hpp"

namespace game {
namespace {

using Bands = GroundBands<int, 5>;

TEST(GroundBands, OnlyHeldBandsHaveCellsAndEachCellIsItsOwn) {
  Bands bands;
  EXPECT_EQ(bands.Find({0, 0}), nullptr);
  // Rows -5 to -9 share a band, and its new cells start at zero.
  EXPECT_EQ(bands.Hold({0, -7}), 0);

  // Two bands, every cell written through Hold and read back through Find.
  const auto value = [](int x, int y) { return 1000 * -y + x; };
  for (int y = -5; y >= -14; --y) {
    for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; ++x) bands.Hold({x, y}) = value(x, y);
  }
  for (int y = -5; y >= -14; --y) {
    for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; ++x) {
      ASSERT_NE(bands.Find({x, y}), nullptr) << x << ", " << y;
      EXPECT_EQ(*bands.Find({x, y}), value(x, y)) << x << ", " << y;
    }
  }
  // Rows -4 and -15 lie just outside the two held bands.
  EXPECT_EQ(bands.Find({0, -4}), nullptr);
  EXPECT_EQ(bands.Find({0, -15}), nullptr);
  EXPECT_EQ(bands.Find({EDGEPOS_RIGHT + 1, -5}), nullptr);

  // The bottom row must be usable even if its band is cut short.
  bands.Hold({EDGEPOS_RIGHT, -GROUNDHEIGHT}) = 9;
  EXPECT_EQ(*bands.Find({EDGEPOS_RIGHT, -GROUNDHEIGHT}), 9);
  EXPECT_EQ(bands.Find({0, -GROUNDHEIGHT - 1}), nullptr);

  bands.Clear();
  EXPECT_EQ(bands.Find({0, -5}), nullptr);
  // Zero, not the 5000 written earlier: clearing must not let old values return.
  EXPECT_EQ(bands.Hold({0, -5}), 0);
}

}  // namespace
}  // namespace game
