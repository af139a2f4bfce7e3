/*
 * Listens for the player's moves and, on a random share of the sideways ones, emits a few crumbs
 * in the colour of the floor.
 */
#include "player/looks/player_move_particle.hpp"

#include "core/data/block/normal_block_data.hpp"
#include "engine/base/random.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "ground/blocks/block_normal.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "player/player_manager.hpp"

namespace game {
namespace {

constexpr int kStepsPerPuff = 5;

}  // namespace

void playerMoveParticle::OnFirstFrame() {
  PlayerManager::Entity().BeforePlayerMoveListener.Subscribe(this, &playerMoveParticle::OnMove);
}

void playerMoveParticle::OnMove(Cell cell) {
  const Direction dir = PlayerManager::Entity().actionDir;
  if (!DirectionExt::IsHorizontal(dir) || Random::Cosmetic().Int(0, kStepsPerPuff) != 0) return;
  // One cell back against the direction, then the block under it: for a walk left with cell (3,
  // -10), that is (4, -10) and the floor at (4, -11). Without a normal block there, nothing is
  // emitted.
  const Cell behind = cell - DirectionExt::ToV2Int(dir);
  const auto* floor = GroundBlocks::BlockAt<block_normal>({behind.x, behind.y - 1});
  if (!floor) return;
  particle->GetNode().SetTurn({0, dir == Direction::Left ? 0 : 180});
  particle->settings.color = floor->blockData()->blockColor;
  particle->Emit(Random::Cosmetic().Int(2, 4));
}

}  // namespace game
