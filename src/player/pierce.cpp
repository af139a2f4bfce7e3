/*
 * Carries a dig on into the two cells behind a struck plain block, with the damage of the first
 * hit. Each further cell needs its own roll.
 */
#include "player/pierce.hpp"

#include "core/data/totem/totem_data.hpp"
#include "ground/blocks/block_normal.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/chance.hpp"
#include "player/stats/totem_data_ext.hpp"

namespace game {
namespace {

bool HitPlainBlock(Cell cell, const AtkDamage& hit) {
  auto* block = GroundBlocks::BlockAt<block_normal>(cell);
  if (block) block->DigBlock(hit.damage, hit.multi, hit.critical);
  return block != nullptr;
}

}  // namespace

void TryPierce(const GroundBlockBase& struck, Direction dir, const AtkDamage& hit) {
  const TotemData* totem = TotemDataList::Entity().pierceTotem;
  if (!dynamic_cast<const block_normal*>(&struck) || !TotemDataExt::RollChance(totem)) return;

  const Cell step = DirectionExt::ToV2Int(dir);
  // An empty cell or another kind of block ends the pierce, so the third cell is never reached
  // across a gap.
  if (!HitPlainBlock(struck.pos + step, hit)) return;
  totemEffectDisplay::PlayText(totem, true);

  if (!totem->JudgeApplyOreBless()) return;
  // Two active copies at 30 percent succeed in 1 - 0.7 * 0.7 = 51 percent of cases.
  if (!RollPercentEach(TotemDataExt::ActiveCount(totem), TotemDataExt::BlessValue(totem))) return;
  if (HitPlainBlock(struck.pos + 2 * step, hit)) TotemDataExt::PlayBlessParticles(totem);
}

}  // namespace game
