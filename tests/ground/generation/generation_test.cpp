/*
 * Generates whole grounds and checks them cell by cell against the rules that play depends on.
 * PlacesOf scans the grid for one block type, and the Expect helpers build on it to check seals,
 * rooms, altars and the chamber. The same helpers run on generated grounds and on the default ones
 * loaded from assets, so a changed rule must hold for both. Seeds are fixed before generation to
 * make the results repeatable.
 */
#include <map>

#include "core/data/block/normal_block_data.hpp"
#include "engine/base/random.hpp"
#include "ground/generation/ground_creators.hpp"
#include "ground/tuning/curse_info.hpp"
#include "state/ground/cell_check.hpp"
#include "state/ground/ground_assets.hpp"
#include "state/save/save_limits.hpp"
#include "state/save/save_manager.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using Grid = GroundArray<Cell>;
using enum BlockType;
using generation::Holds;

// Scans from top to bottom and left to right, with both end rows included. Callers compare the
// result with literal lists, so this order matters.
std::vector<Cell> PlacesOf(const Grid& grid, BlockType type, int top = 0,
                           int bottom = -GROUNDHEIGHT) {
  std::vector<Cell> places;
  for (int y = top; y >= bottom; --y) {
    for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; ++x) {
      if (Holds(grid, {x, y}, type)) places.emplace_back(x, y);
    }
  }
  return places;
}

// Giving the same row as top and bottom counts a single row.
int Count(const Grid& grid, BlockType type, int top, int bottom) {
  return static_cast<int>(PlacesOf(grid, type, top, bottom).size());
}

void ExpectSoundNormalGround(const Grid& grid) {
  EXPECT_NO_THROW(CheckCells(grid, SaveLimits::Current()));
  EXPECT_EQ(Count(grid, Empty, 0, 0), GROUNDWIDTH);
  EXPECT_EQ(Count(grid, NormalBlock, -1, -3), 3 * GROUNDWIDTH);
  for (int band = 0; band < 10; ++band) {
    // Seal rows lie at -100, -200 and so on. The tenth would fall on -1000, so it is held at -998,
    // directly above the row of locks.
    const int seal = std::max(-100 * (band + 1), -998);
    EXPECT_EQ(Count(grid, HealBlock, seal, seal), GROUNDWIDTH) << seal;
    // For band 0 this covers rows -10 to -94, so a ball too close to a seal row is not counted and
    // fails the check.
    EXPECT_EQ(Count(grid, SealBallStage, -100 * band - 10, -100 * band - 94), 3) << band;
  }
  EXPECT_TRUE(std::ranges::none_of(PlacesOf(grid, NormalBlock), [&](Cell pos) {
    const int id = NormalBlockCell::GetInfoBlockID(grid.Access(pos));
    return id == NormalBlockData::kAltarRockID || id == NormalBlockData::kHardAltarRockID;
  })) << "altar rock belongs to the ruin";
  // The five cells missing from the bedrock are the locks in the middle.
  EXPECT_EQ(Count(grid, BedRock, -999, -999), GROUNDWIDTH - 5);
  EXPECT_EQ(PlacesOf(grid, LastLockBlock),
            (std::vector<Cell>{{-2, -999}, {-1, -999}, {0, -999}, {1, -999}, {2, -999}}));
}

// Each roof cell stores its room's lower left corner and width, so the whole room can be worked
// out from any one of them. With corner {-5, -31} and width 6, the roof is at row -28, the floor
// contents at -30, and the right wall at x = 0.
void ExpectWholeRooms(const Grid& grid) {
  const std::vector<Cell> roofs = PlacesOf(grid, ArtifactRoomOpen);
  EXPECT_GE(roofs.size(), 10u);
  for (Cell roof : roofs) {
    const auto [corner, width] = ArtifactRoomCell::GetInfoRoomData(grid.Access(roof));
    EXPECT_EQ(roof.y, corner.y + 3);
    // Samples the base, the left wall at roof height and the right wall. Apart from the block type
    // they must hold the same data as the roof, or parts of one room would disagree about its
    // bounds.
    for (Cell wall :
         {Cell{roof.x, corner.y}, Cell{corner.x, roof.y}, corner + Cell{width - 1, 1}}) {
      EXPECT_EQ(grid.Access(wall), BlockCell::SetInfoBlocktype(grid.Access(roof), ArtifactRoom));
    }
    const Cell floor{roof.x, corner.y + 1};
    EXPECT_TRUE(Holds(grid, floor, Artifact) || Holds(grid, floor, RuinBox));
    EXPECT_FALSE(floor.y > -100 && grid.Access(floor) == Cell(9, 1))
        << "a totem in the first layer";
  }
}

void ExpectSealedChamber(const Grid& grid) {
  EXPECT_EQ(Count(grid, HealBlock, -500, -500), 13);
  // The bedrock is summed over all five rows, so this catches a missing cell but not one that
  // moved between rows.
  EXPECT_EQ(Count(grid, BedRock, -500, -504), 44 + 6 + 15);
  EXPECT_EQ(Count(grid, Artifact, -503, -503), 10);
  EXPECT_EQ(grid.Access(-5, -503), grid.Access(5, -503));
  EXPECT_EQ(grid.Access(-3, -503), Cell(11, 600));
  EXPECT_EQ(grid.Access(3, -503), Cell(11, 800));
  // Each transparent cell sits directly above one of the two coffins.
  EXPECT_EQ(PlacesOf(grid, MummyTransparent), (std::vector<Cell>{{-3, -502}, {3, -502}}));
  EXPECT_TRUE(Holds(grid, {0, -503}, Empty));
  // Rows -505 to -999 are 495 rows, all of them empty below the chamber.
  EXPECT_EQ(Count(grid, Empty, -505, -999), 495 * GROUNDWIDTH);
}

void ExpectSoundRuin(const Grid& grid) {
  EXPECT_NO_THROW(CheckCells(grid, SaveLimits::Current()));
  const CurseInfo& curse = CurseInfo::Entity();
  for (int layer = 0; layer < 5; ++layer) {
    // A layer covers its hundred row and the 99 below it, so layer 1 is rows -100 to -199.
    const int top = -100 * layer;
    const std::vector<Cell> altars = PlacesOf(grid, Altar, top, top - 99);
    EXPECT_EQ(std::ssize(altars), curse.AltarSumInLayer());
    EXPECT_EQ(std::ranges::count_if(
                  altars, [&](Cell pos) { return AltarCell::GetInfoBigAltar(grid.Access(pos)); }),
              curse.bigAltarCounts[layer]);
    // An altar must have something beneath it.
    for (Cell altar : altars) EXPECT_FALSE(Holds(grid, altar + Cell{0, -1}, Empty));
    EXPECT_GE(Count(grid, Ghost, top, top - 99), 4);
    EXPECT_GE(Count(grid, RuinPot, top, top - 99),
              curse.curseBinMinCountInHLayer + curse.holyBinMinCountInHLayer);
  }
  ExpectWholeRooms(grid);
  ExpectSealedChamber(grid);
}

class Generation : public SceneTest {};

TEST_F(Generation, ANormalGroundHasItsSealsLocksKeysAndEveryOre) {
  Random::Seed(7);
  const Grid grid = GenerateGround(StageMode::Normal);
  ExpectSoundNormalGround(grid);
  EXPECT_TRUE(PlacesOf(grid, AmuletStatue).empty());

  std::map<int, int> attachments;
  for (Cell pos : PlacesOf(grid, NormalBlock)) {
    ++attachments[NormalBlockCell::GetAttachedOreID(grid.Access(pos))];
    // Every 200 rows bring five new kinds of rock. Row -200 gives 199 / 200 = 0, so kinds 0 to 4,
    // while row -201 gives 1, so kinds 5 to 9.
    ASSERT_EQ(NormalBlockCell::GetInfoBlockID(grid.Access(pos)) / 5, (-pos.y - 1) / 200);
  }
  // Indexing the map creates a zero for an ore that was not found, so a missing ore fails here
  // instead of being skipped.
  for (int ore = 1; ore <= 25; ++ore) EXPECT_GT(attachments[ore], 0) << ore;
  // {4, 12} is a locked gold box. Keys must be fewer than these boxes but more than half as many.
  const auto locked = static_cast<int>(std::ranges::count(grid.array, Cell{4, 12}));
  EXPECT_LT(attachments[kKeyAttachmentCode], locked);
  EXPECT_GT(attachments[kKeyAttachmentCode], locked / 2);
}

TEST_F(Generation, KeyTriesRoundHalfToEven) {
  // The cases fit nine tenths of the locked boxes with halves going to the even number: 5 gives
  // 4.5 and so 4, 15 gives 13.5 and so 14, and 25 gives 22.5 and so 22.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {5, 4}, {10, 9}, {15, 14}, {25, 22}};
  for (const auto& [locked, tries] : cases)
    EXPECT_EQ(GroundBlockInfosCreatorBase::KeyTries(locked), tries);
}

TEST_F(Generation, ARuinHasItsRoomsAltarsStatuesAndChamber) {
  // Must be set before generating: the grounds checked without it hold no statues.
  SaveManager::saveDataGeneral->amuletUnlocked = true;
  for (const int seed : {2, 3}) {
    Random::Seed(seed);
    const Grid grid = GenerateGround(StageMode::Ruin);
    ExpectSoundRuin(grid);
    const std::vector<Cell> statues = PlacesOf(grid, AmuletStatue);
    EXPECT_TRUE(statues.size() >= 2 && statues.size() <= 4);
    for (Cell statue : statues) EXPECT_TRUE(std::abs(statue.x) >= 3 && std::abs(statue.x) <= 24);
  }
}

TEST_F(Generation, TheFirstGroundsHoldWhatTheGameCountsOn) {
  const Grid normal = GroundAssets::DefaultGround("DefaultBlockData");
  ExpectSoundNormalGround(normal);
  EXPECT_EQ(normal.Access(1, -8), Cell(3, 0));
  EXPECT_GE(Count(normal, TreasureBox, -1, -12), 1);
  // These sites must be plain rock in the default ground, whatever else is changed in that asset.
  for (Cell site : {Cell{13, -223}, {-7, -532}, {16, -782}, {18, -950}})
    EXPECT_TRUE(Holds(normal, site, NormalBlock));

  const Grid ruin = GroundAssets::DefaultGround("DefaultBlockDataRuin");
  ExpectSoundRuin(ruin);
  for (Cell site : {Cell{17, -183}, {-12, -411}, {12, -472}})
    EXPECT_TRUE(Holds(ruin, site, NormalBlock));
  EXPECT_TRUE(PlacesOf(normal, AmuletStatue).empty() && PlacesOf(ruin, AmuletStatue).empty());
}

}  // namespace
}  // namespace game
