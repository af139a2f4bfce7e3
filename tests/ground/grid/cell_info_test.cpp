/*
 * Pins down how a block's state is packed into a cell, where x is the block type and y holds the
 * details in decimal digits. Setters are compared with literal numbers, room data is written and
 * read back, and the load check is given cells that it must refuse.
 */
#include "state/ground/cell_info.hpp"

#include "engine/base/random.hpp"
#include "engine/storage/data_value.hpp"
#include "state/ground/cell_check.hpp"
#include "state/save/save_limits.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

class Cells : public SceneTest {};

// These numbers are in players' save files.
TEST_F(Cells, SettersReplaceOnlyTheirOwnDigits) {
  // A rock's last two digits are its kind and the hundreds its ore: 1207 is kind 7 with ore 12. A
  // key or coin replaces the ore with 10000 or 20000, so 1203 becomes 10003. Boxes keep the lock
  // in the tens and the rank in the units. Heads are stored plus one, so head 4 is 50 and no head
  // is 0. A room at {-5, -31} of width 6 is 5 * 100000 + 31 * 100 + 6 = 503106, negative because x
  // is.
  const std::pair<Cell, Cell> cases[] = {
      {NormalBlockCell::SetInfoAttachment({1, 7}, Attachment::Ore, 12), {1, 1207}},
      {NormalBlockCell::SetInfoAttachment({1, 1203}, Attachment::Key), {1, 10003}},
      {NormalBlockCell::SetInfoAttachment({1, 10007}, Attachment::RuinCoin), {1, 20007}},
      {NormalBlockCell::SetInfoBlockID({1, 1207}, 3), {1, 1203}},
      {TreasureBoxCell::SetInfoBoxRank({4, 11}, BoxRank::Gold), {4, 12}},
      {TreasureBoxCell::SetInfoLocked({4, 12}, false), {4, 2}},
      {ArtifactCell::SetInfoHeadID({9, 0}, 4), {9, 50}},
      {ArtifactCell::SetInfoHeadID({9, 51}, ArtifactCell::kNoHead), {9, 1}},
      {MummyCell::SetInfoOpened({11, 600}, true), {11, 601}},
      {AltarCell::SetInfoBigAltar({17, 2}, true), {17, 12}},
      {ArtifactRoomCell::SetInfoRoomData({13, 0}, {-5, -31}, 6), {13, -503106}},
  };
  for (const auto& [made, expected] : cases)
    EXPECT_EQ(made, expected) << made.y << " for " << expected.y;
}

TEST_F(Cells, ARoomReadsBackOnEitherSideOfTheMiddle) {
  // The sign of the whole number carries the sign of x, so a negative, a zero and a positive x are
  // tried, along with a depth that fills all three of its digits.
  for (Cell corner : {Cell{-26, -494}, Cell{0, -10}, Cell{21, -999}}) {
    const auto room =
        ArtifactRoomCell::GetInfoRoomData(ArtifactRoomCell::SetInfoRoomData({}, corner, 6));
    EXPECT_EQ(room.leftDownPos, corner);
    EXPECT_EQ(room.roomWidth, 6);
  }
}

TEST_F(Cells, StatuesArePlainOrGoldByTheirRolls) {
  // The first list sits just above the limit of the first roll, and 10 just within it. The second
  // roll has its own limit between 15 and 16, and only past it is a third roll needed.
  const std::pair<std::vector<int>, int> cases[] = {
      {{11}, 0}, {{10, 15}, 10000}, {{10, 16, 99}, 2}};
  for (const auto& [rolls, data] : cases) {
    Random::ScriptInts(rolls);
    EXPECT_EQ(AmuletStatueCell::GetDefaultInfo(true), Cell(19, data));
  }
}

TEST_F(Cells, TheLoadCheckRejectsWhatWouldIndexOutsideATable) {
  // Among these, {4, 13} has a rank above gold, {13, 206} puts a room's roof above row 0, and
  // INT32_MIN has no positive counterpart in an int.
  const std::pair<Cell, Cell> placesAndCells[] = {
      {{0, -5}, {20, 0}},   {{0, -5}, {-1, 0}},   {{0, -5}, {1, 30}},         {{0, -5}, {1, -100}},
      {{0, -5}, {1, 3600}}, {{0, -5}, {3, 3}},    {{0, -5}, {4, 13}},         {{3, -999}, {7, 0}},
      {{0, -5}, {9, 990}},  {{0, -5}, {13, 206}}, {{0, -5}, {14, INT32_MIN}}, {{0, -700}, {17, 0}},
  };
  for (const auto& [pos, info] : placesAndCells) {
    // A new ground for every case, so an earlier bad cell cannot be what causes the throw.
    GroundArray<Cell> ground;
    ground.Access(pos) = info;
    EXPECT_THROW(CheckCells(ground, SaveLimits::Current()), DataError) << info.x << "," << info.y;
  }
}

}  // namespace
}  // namespace game
