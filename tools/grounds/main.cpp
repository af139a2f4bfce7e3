// Writes the two grounds that a new game starts with: `make_grounds assets/data`. Each is generated
// from a fixed seed and then has its first rows drawn by hand. Run it after changing the tables.

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <span>

#include "core/data/block/normal_block_data.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/scene.hpp"
#include "ground/generation/ground_creators.hpp"
#include "ground/tuning/ground_create_block_info.hpp"
#include "ground/tuning/ground_info.hpp"
#include "state/save/save_data_converter.hpp"
#include "state/save/save_data_ground.hpp"

namespace game {
namespace {

using generation::InfoOf;

// clang-format off
// From row -1 down, centred on column 0.
//   .  plain earth    m  metal ore    g  gem    k  key    r  ruin coin    (blank)  a hollow
//   I, T, B  an item, a torch and a bomb crate    1, 2  a brown and a silver box    L  a locked box
//   G  a grave    H  a holy pot    C  a curse pot    O  a ghost
constexpr std::string_view kNormalOpening[] = {
    "...............",
    "....m....mm....",
    "...mm..m..m..g.",
    ".......mm......",
    ".I...g......1..",
    ".....gg.....m..",
    "..m......g..mm.",
    ".mm..mm.I......",
    "......m........",
    "...I......mm...",
    "....   ...m..T.",
    ".g..  1........",
    ".gg.....gg.....",
    ".......T.g..I..",
    "..B.mm.........",
    "....mmm...   ..",
    ".1........ 1 ..",
    "......I.....mm.",
    "...gg...mm...m.",
    "....g..Bmm.....",
    ".k.....mmg..2..",
    "....I..........",
    "..mm....I..gg..",
    "...m.L.........",
};

constexpr std::string_view kRuinOpening[] = {
    "...............",
    "....r....rr....",
    "...rr.....r..m.",
    ".......m....mm.",
    ".I...G.mm......",
    "...........H...",
    "..m...   ......",
    ".mm... O ..gg..",
    "..........r....",
    "...C..rr..rr.T.",
    ".g.....rI......",
    ".gg.H..........",
};
// clang-format on

struct Design {
  StageMode stage;
  uint64_t seed;
  std::span<const std::string_view> opening;
  /// The cells that turn into the first statues when the amulet workshop opens.
  std::vector<Cell> statueSites;
};

Cell Earth(int y, StageMode stage) {
  return generation::NormalBlockOf(
      GroundCreateBlockInfo::Entity().GetNBlockDataByY(y, stage)->DataID);
}

Cell Drawn(char letter, StageMode stage) {
  const Cell earth =
      generation::NormalBlockOf(GroundCreateBlockInfo::GetWeakestNBlock(stage)->DataID);
  const int metal = stage == StageMode::Ruin ? GroundInfoRuin::OreStartIndex : 1;
  const Cell crate = InfoOf(BlockType::Crate);
  const Cell box = InfoOf(BlockType::TreasureBox);
  const Cell pot = InfoOf(BlockType::RuinPot);
  const std::map<char, Cell> legend{
      {' ', InfoOf(BlockType::Empty)},
      {'.', earth},
      {'m', NormalBlockCell::SetInfoAttachment(earth, Attachment::Ore, metal)},
      {'g', NormalBlockCell::SetInfoAttachment(earth, Attachment::Ore, metal + 1)},
      {'k', NormalBlockCell::SetInfoAttachment(earth, Attachment::Key)},
      {'r', NormalBlockCell::SetInfoAttachment(earth, Attachment::RuinCoin)},
      {'I', CrateCell::SetInfoCrateType(crate, CrateType::Item)},
      {'T', CrateCell::SetInfoCrateType(crate, CrateType::Torch)},
      {'B', CrateCell::SetInfoCrateType(crate, CrateType::Bomb)},
      {'1', TreasureBoxCell::SetInfoBoxRank(box, BoxRank::Blown)},
      {'2', TreasureBoxCell::SetInfoBoxRank(box, BoxRank::Silver)},
      {'L',
       TreasureBoxCell::SetInfoLocked(TreasureBoxCell::SetInfoBoxRank(box, BoxRank::Gold), true)},
      {'G', InfoOf(BlockType::Grave)},
      {'H', RuinPotCell::SetInfoPotType(pot, PotType::HolySmall)},
      {'C', RuinPotCell::SetInfoPotType(pot, PotType::Curse)},
      {'O', InfoOf(BlockType::Ghost)},
  };
  return legend.at(letter);
}

/// The hand may draw over earth and common finds, never over what a ground has a set number of.
void Replace(GroundArray<Cell>& grid, Cell pos, Cell info) {
  using enum BlockType;
  const BlockType old = BlockCell::GetInfoBlocktype(grid.Access(pos));
  if (old == SealBallStage || old == Altar || old == ArtifactRoom || old == ArtifactRoomOpen ||
      old == Artifact) {
    throw std::runtime_error(fmt::format("({}, {}) is taken: choose another seed", pos.x, pos.y));
  }
  grid.Access(pos) = info;
}

GroundArray<Cell> Shape(const Design& design) {
  Random::Seed(design.seed);
  GroundArray<Cell> grid = GenerateGround(design.stage);
  int y = -1;
  for (const std::string_view row : design.opening) {
    int x = -static_cast<int>(row.size()) / 2;
    for (const char letter : row) Replace(grid, {x++, y}, Drawn(letter, design.stage));
    --y;
  }
  for (Cell site : design.statueSites) Replace(grid, site, Earth(site.y, design.stage));
  return grid;
}

template <class Save>
void Write(const std::string& folder, const Design& design) {
  Save save;
  save.blocksInfo = Shape(design);
  const std::string path = fmt::format("{}/{}.txt", folder, save.DefaultDataPath());
  std::ofstream file(path, std::ios::binary);
  file << SaveDataConverter::BlockClassToStr(save);
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

void WriteGrounds(const std::string& folder) {
  Write<SaveDataGroundBlock>(
      folder,
      {StageMode::Normal, 2, kNormalOpening, {{13, -223}, {-7, -532}, {16, -782}, {18, -950}}});
  Write<SaveDataGroundBlockRuin>(
      folder, {StageMode::Ruin, 3, kRuinOpening, {{17, -183}, {-12, -411}, {12, -472}}});
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::runtime_error("usage: make_grounds <folder>");
    game::WriteGrounds(argv[1]);
    engine::Scene::Shutdown();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
