/*
 * Fills the stage tab with tools that act on the ground around the player or on its buildings.
 * AddStageTools attaches the components and wires their buttons, and the target block is handled
 * by the free functions here. Those look up the player's cell at each press, so the tool follows
 * the player.
 */
#include "base/buildings/building_base.hpp"
#include "debug/stage/stage_tools.hpp"
#include "debug/tool_groups.hpp"
#include "engine/scene/scene.hpp"
#include "ground/grid/ground_block_base.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "player/player_manager.hpp"
#include "state/ground/cell_info.hpp"

namespace game {
namespace {

Cell BelowPlayer() { return PlayerManager::Entity().playerPos + Cell{0, -1}; }

/// Without drops or effects.
void Clear(Cell cell) {
  if (GroundBlockBase* block = GroundBlocks::BlockAt(cell)) {
    // The qualified name calls the base version even where a block type overrides it, so the
    // type's own way of breaking does not run.
    block->GroundBlockBase::DestroyBlock(false);
  }
}

void PlaceTarget(Cell cell) {
  if (!GroundGrid::InArea(cell)) return;
  Clear(cell);
  // CreateBlock is told only the cell, so the block type has to be in the cell's info before the
  // call. The old block is cleared ahead of both.
  GroundBlocks::InfoAt(cell) = BlockCell::GetBlockValueBase(BlockType::DPSChecker);
  GroundBlocks::Entity().CreateBlock(cell);
}

void BuildUnlockFacility(Node& node, ToolControls&) {
  auto& tool = node.Add<debugUnlockFacility>();
  // The list is taken once, when the tool is built; debugUnlockFacility goes through it in
  // LateStart.
  for (BuildingBase* building : Scene::FindAll<BuildingBase>()) {
    // A hidden building shares its site with the one that it replaces later.
    if (building->GetNode().IsActive()) tool.buildingBases.emplace_back(building);
  }
}

}  // namespace

void AddStageTools(ToolGroup& group) {
  auto [spawner, spawns] = group.AddIdle<debugSpawnBomb>("debugSpawnBomb");
  spawns.Button("SpawnBomb", spawner, &debugSpawnBomb::SpawnBomb)
      .Button("SpawnTorch", spawner, &debugSpawnBomb::SpawnTorch);

  auto [warper, warps] = group.AddIdle<createToWarpDebug>("createToWarpDebug");
  warps.Setting("warpPos", warper.warpPos).Button("SetWarp", warper, &createToWarpDebug::SetWarp);

  group.Add("debugUnlockFacility", BuildUnlockFacility);

  group.Add("block_dpsChecker")
      .Button("PlaceBelowPlayer", [] { PlaceTarget(BelowPlayer()); })
      .Button("ClearBelowPlayer", [] { Clear(BelowPlayer()); });
}

}  // namespace game
