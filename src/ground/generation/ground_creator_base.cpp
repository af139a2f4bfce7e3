#include "ground/generation/ground_creator_base.hpp"

#include "core/data/block/normal_block_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/util/direction.hpp"
#include "core/util/util_method.hpp"
#include "ground/tuning/ground_create_block_info.hpp"
#include "ground/tuning/ground_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {

using namespace generation;

namespace {

using Grid = GroundBlockInfosCreatorBase::Grid;

/// The rows of plain, soft earth under the surface.
constexpr int kTopRows = 3;
constexpr int kLockedGoldPercent = 80;
constexpr float kKeysPerLock = 0.9f;
/// The same for both stages, so that most of the ruin's deep tries are lost.
constexpr int kDeepestKey = 998;

template <class Enum>
Enum Pick(const PercentCalcSO& table) {
  return static_cast<Enum>(table.GetPercentIndex());
}

bool IsLockedBox(Cell info) {
  return BlockCell::GetInfoBlocktype(info) == BlockType::TreasureBox &&
         TreasureBoxCell::GetInfoLocked(info);
}

void HideKeys(Grid& grid) {
  const auto lockedBoxes = static_cast<int>(std::ranges::count_if(grid.array, IsLockedBox));
  for (int left = GroundBlockInfosCreatorBase::KeyTries(lockedBoxes); left > 0; --left) {
    const Cell pos{Roll(EDGEPOS_LEFT, EDGEPOS_RIGHT), -Roll(kTopRows + 1, kDeepestKey)};
    if (!Holds(grid, pos, BlockType::NormalBlock)) continue;
    grid.Access(pos) = NormalBlockCell::SetInfoAttachment(grid.Access(pos), Attachment::Key);
  }
}

/// A random cluster from `start`. Its places may repeat and may lie outside the field.
std::vector<Cell> RollVein(Cell start, int length) {
  std::vector<Cell> vein;
  for (Cell next = start; std::ssize(vein) < length;) {
    vein.push_back(next);
    next = vein[Random::Int(0, static_cast<int>(vein.size()))];
    next += DirectionExt::ToV2Int(kDirections[Roll(0, 3)]);
  }
  return vein;
}

void LayVein(Grid& grid, const std::vector<Cell>& vein, Attachment attachment, int oreId = 0) {
  for (Cell pos : vein) {
    if (!Holds(grid, pos, BlockType::NormalBlock)) continue;
    Cell& info = grid.Access(pos);
    if (NormalBlockCell::GetInfoAttachment(info) != Attachment::None) continue;
    info = NormalBlockCell::SetInfoAttachment(info, attachment, oreId);
  }
}

}  // namespace

GroundBlockInfosCreatorBase::GroundBlockInfosCreatorBase()
    : createInfo(GroundCreateBlockInfo::Entity()) {}

int GroundBlockInfosCreatorBase::KeyTries(int lockedBoxes) {
  return RoundToInt(static_cast<float>(lockedBoxes) * kKeysPerLock);
}

Grid GroundBlockInfosCreatorBase::CreateBlockInfosBase() const {
  Grid grid;
  FillRows(grid);
  HideKeys(grid);
  GrowVeins(grid);
  if (SaveManager::saveDataGeneral->amuletUnlocked) PlaceStatues(grid);
  return grid;
}

void GroundBlockInfosCreatorBase::FillRows(Grid& grid) const {
  const Cell weakest = NormalBlockOf(GroundCreateBlockInfo::GetWeakestNBlock(stageMode())->DataID);
  for (int y = -1; y >= YPosLimit(); --y) {
    if (y >= -kTopRows) {
      grid.SetRow(y, weakest);
    } else if (y % kBandRows == 0) {
      grid.SetRow(y, InfoOf(BlockType::HealBlock));
    } else {
      for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; ++x) grid.Access(x, y) = RollCell(y);
    }
  }
}

Cell GroundBlockInfosCreatorBase::RollCell(int y) const {
  const auto type = Pick<BlockType>(createInfo.GetBlockTypePercent(stageMode()));
  const Cell info = InfoOf(type);
  switch (type) {
    case BlockType::NormalBlock:
      return NormalBlockOf(createInfo.GetNBlockDataByY(y, stageMode())->DataID);
    case BlockType::Crate:
      return CrateCell::SetInfoCrateType(info, Pick<CrateType>(createInfo.crateType));
    case BlockType::TreasureBox: {
      const auto rank = Pick<BoxRank>(createInfo.boxRank);
      const bool locked = rank == BoxRank::Gold && Roll(1, 100) <= kLockedGoldPercent;
      return TreasureBoxCell::SetInfoLocked(TreasureBoxCell::SetInfoBoxRank(info, rank), locked);
    }
    case BlockType::Artifact:
      return ArtifactCell::SetInfoArtifactType(info, Pick<ArtifactType>(createInfo.artifactType));
    case BlockType::Ghost:
      return GhostCell::SetInfoGhostRank(info, createInfo.GetGhostRankByYPos(y));
    default:
      return info;
  }
}

void GroundBlockInfosCreatorBase::GrowVeins(Grid& grid) const {
  const PercentCalcSO& veinTypes = createInfo.GetCreateOrePercent(stageMode());
  for (int y = -kTopRows; y >= VeinLimit(); --y) {
    for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; ++x) {
      const auto type = Pick<VeinType>(veinTypes);
      if (type == VeinType::None) continue;
      if (type == VeinType::RuinCoin) {
        LayVein(grid, RollVein({x, y}, createInfo.ruincoinGroupCount.GetPercentIndex()),
                Attachment::RuinCoin);
        continue;
      }
      const bool metal = type == VeinType::Metal;
      const PercentCalcSO& lengths = metal ? createInfo.metalGroupCount : createInfo.gemGroupCount;
      const std::vector<Cell> vein = RollVein({x, y}, lengths.GetPercentIndex());
      const OreData* ore =
          metal ? groundInfo().GetOreMetalByYPos(y) : groundInfo().GetOreGemByYPos(y);
      LayVein(grid, vein, Attachment::Ore, ore->DataID);
    }
  }
}

void GroundBlockInfosCreatorBase::PlaceStatues(Grid& grid) const {
  for (int left = AmuletStageCount(); left > 0; --left) {
    const Cell pos = FindNormalBlock(
        grid, [this] { return Cell{RollColumn(3, 24), -Roll(10, -YPosLimit() - 11)}; });
    grid.Access(pos) = AmuletStatueCell::GetDefaultInfo(stageMode() == StageMode::Ruin);
  }
}

int generation::Roll(int min, int max) { return Random::Int(min, max + 1); }

int generation::RollColumn(int min, int max) {
  return UtilMethod::ApplyRandomNumSign(Roll(min, max));
}

Cell generation::InfoOf(BlockType type) { return BlockCell::GetBlockValueBase(type); }

Cell generation::NormalBlockOf(int id) {
  return NormalBlockCell::SetInfoBlockID(InfoOf(BlockType::NormalBlock), id);
}

bool generation::Holds(const Grid& grid, Cell pos, BlockType type) {
  return GroundGrid::InArea(pos) && BlockCell::GetInfoBlocktype(grid.Access(pos)) == type;
}

Cell generation::FindNormalBlock(const Grid& grid, const std::function<Cell()>& draw) {
  while (true) {
    const Cell pos = draw();
    if (Holds(grid, pos, BlockType::NormalBlock)) return pos;
  }
}

}  // namespace game
