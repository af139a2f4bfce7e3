/*
 * Keeps the live block objects in step with the saved cells they are made from. Loading a row
 * reads each saved cell and uses its x to pick the template.
 */
#include "ground/grid/ground_blocks.hpp"

#include "ground/grid/ground_block_base.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_data_ground.hpp"

namespace game {

GroundBlockBase* GroundBlocks::BlockAt(Cell pos) {
  const Ref<GroundBlockBase>* block = Entity().blocks.Find(pos);
  return block ? block->Get() : nullptr;
}

Cell& GroundBlocks::InfoAt(Cell pos) {
  return StageManager::CurrentGroundBlockSaveData().blocksInfo.Access(pos);
}

void GroundBlocks::CreateBlocks(int startYPos, int endYPos) {
  for (int y = startYPos; y >= endYPos; --y) {
    for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; ++x) CreateBlock({x, y});
  }
}

void GroundBlocks::CreateBlock(Cell pos) {
  const Cell info = InfoAt(pos);
  const Template<GroundBlockBase>& builder = templates.at(info.x);
  if (!builder) return;
  GroundBlockBase& block = Instantiate(builder, *parent);
  // Held before `Set` runs, so an override that looks up its own cell already finds the block.
  blocks.Hold(pos) = block;
  block.Set(pos.x, pos.y, info);
}

// Bypasses `DestroyBlock`, so dropping a ground neither empties saved cells nor raises the
// destroyed count.
void GroundBlocks::DestroyAllBlocks() {
  parent->DestroyChildren();
  blocks.Clear();
}

}  // namespace game
