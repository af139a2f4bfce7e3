/*
 * The actions behind the stage tools: setting bombs and torches, adding a warp machine to the
 * ground's save, showing buildings as built and preparing save files. Some need a running game and
 * others a stopped one, so several return early without doing anything. The two that read save
 * files set up the save and crypto managers first.
 */
#include "debug/stage/stage_tools.hpp"

#include "base/buildings/building_base.hpp"
#include "debug/playing.hpp"
#include "engine/base/log.hpp"
#include "ground/props/bomb_creator.hpp"
#include "ground/props/torch_creator.hpp"
#include "player/player_manager.hpp"
#include "state/ground/cell_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/crypto_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kBombArea = 3;
constexpr float kBombChargeSeconds = 1;
constexpr int kHealRow = -3;

void PrepareSaveFiles() {
  SaveManager::InitSet();
  CryptoManager::InitSet();
}

}  // namespace

void debugSpawnBomb::SpawnBomb() {
  if (!IsGamePlaying()) return;
  bombCreator::SetBomb(PlayerManager::Entity().playerPos, kBombArea, Sprite(), kBombChargeSeconds,
                       false, BombTypeForBless::None);
}

void debugSpawnBomb::SpawnTorch() {
  if (IsGamePlaying()) torchCreator::SetTorch(PlayerManager::Entity().playerPos);
}

void createToWarpDebug::SetWarp() {
  if (!GroundGrid::InArea(warpPos)) return Log::Warning("warpPos lies outside the ground");
  std::vector<Cell>& machines = StageManager::CurrentGroundOtherSaveData().warpMachinePosList;
  // A cell holds one machine at most. A new one goes before the first that lies deeper: with
  // machines at y -50 and -200, one at -100 lands between them.
  if (std::ranges::find(machines, warpPos) != machines.end()) return;
  // The list runs from the shallowest to the deepest.
  machines.insert(std::ranges::find_if(machines, [this](Cell at) { return at.y < warpPos.y; }),
                  warpPos);
  // The block saved in that cell is replaced by an empty one, so that the machine does not share
  // its place with a block.
  StageManager::CurrentGroundBlockSaveData().blocksInfo.Access(warpPos) =
      BlockCell::GetBlockValueBase(BlockType::Empty);
  Log::Info("setwarpPos");
}

void debugUnlockFacility::LateStart() {
  for (const Ref<BuildingBase>& building : buildingBases) building->BuildBuilding(false);
}

void debugSetStageID::ChangeID() {
  if (IsGamePlaying()) return;
  PrepareSaveFiles();
  // This is a separate copy; the changed row reaches the file only through the Save below.
  auto ruin = SaveManager::Load<SaveDataGroundBlockRuin>();
  ruin.blocksInfo.SetRow(kHealRow, BlockCell::GetBlockValueBase(BlockType::HealBlock));
  SaveManager::Save(ruin);
  Log::Info("changeID");
}

void debugSetSaveData::OnCreate() {
  // Has to come before the Load, which depends on both managers being set up.
  PrepareSaveFiles();
  *SaveManager::saveDataSetting = SaveManager::Load<SaveDataSetting>();
}

}  // namespace game
