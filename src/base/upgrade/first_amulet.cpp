/*
 * Makes the starter amulet, and buries amulet statues at fixed places in the saved ground of both
 * stages. Bury changes a cell only while the save still has a normal block there in full shadow,
 * so ground that is already altered or lit stays as it is.
 */
#include "base/upgrade/first_amulet.hpp"

#include <array>
#include <span>

#include "core/data/ore/ore_data.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "state/ground/cell_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/items/amulet_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr std::array kNormalStatues{Cell{13, -223}, Cell{-7, -532}, Cell{16, -782}, Cell{18, -950}};
constexpr std::array kRuinStatues{Cell{17, -183}, Cell{-12, -411}, Cell{12, -472}};

void Bury(std::span<const Cell> places, SaveDataGroundBlockBase& blocks,
          const SaveDataGroundOtherBase& other) {
  // BlockAt looks into the running stage, so it is asked only when these blocks belong to that
  // stage.
  const bool inPlay = blocks.Stage() == StageManager::ActiveStageMode();
  for (Cell place : places) {
    // A reference into the save data, so the assignment at the end of the loop changes the save
    // directly.
    Cell& info = blocks.blocksInfo.Access(place);
    if (static_cast<BlockType>(info.x) != BlockType::NormalBlock) continue;
    if (other.shadowsInfo.Access(place) != ShadowType::Dark) continue;
    if (inPlay && GroundBlocks::BlockAt(place)) continue;
    info = AmuletStatueCell::GetDefaultInfo(blocks.Stage() == StageMode::Ruin);
  }
}

}  // namespace

AmuletPtr CreateStarterAmulet() {
  using enum AmuletInfo::CaseGridType;
  Array2D<AmuletInfo::CaseGridInfo> grid(AmuletInfo::CaseLength, AmuletInfo::CaseLength);
  // One power cell, two tiles of MoveSpeed and three of CritChance; the remaining cells keep their
  // default.
  grid(1, 1) = {Power};
  grid(0, 1) = grid(2, 3) = {TileNormal, AmuletStat::MoveSpeed};
  grid(4, 1) = grid(3, 2) = grid(1, 4) = {TileNormal, AmuletStat::CritChance};
  return std::make_shared<AmuletInfo>(std::vector{OreDataList::Get(1), OreDataList::Get(2)}, grid,
                                      std::vector<Cell>(), nullptr, nullptr,
                                      AmuletInfo::CurseState::None);
}

void BuryAmuletStatues() {
  // Each stage's blocks must go with the shadows of the same stage.
  Bury(kNormalStatues, *SaveManager::saveDataGroundBlock, *SaveManager::saveDataGroundOther);
  Bury(kRuinStatues, *SaveManager::saveDataGroundBlockRuin, *SaveManager::saveDataGroundOtherRuin);
}

}  // namespace game
