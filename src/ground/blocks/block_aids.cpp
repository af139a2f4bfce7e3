/*
 * Tells how a cell lies relative to the player, and looks up the dig and destroy sounds of wood
 * and stone.
 */
#include "ground/blocks/block_aids.hpp"

#include "core/data/block/normal_block_data.hpp"
#include "player/player_manager.hpp"

namespace game {
namespace {

constexpr int kDebrisRange = 10;
constexpr auto kWood = static_cast<size_t>(NormalBlockData::SoundType::Wood);
constexpr auto kStone = static_cast<size_t>(NormalBlockData::SoundType::Stone);

}  // namespace

Cell PlayerCell() { return PlayerManager::Entity().playerPos; }

int SqrDistanceToPlayer(Cell pos) {
  const Cell offset = pos - PlayerCell();
  return offset.x * offset.x + offset.y * offset.y;
}

// Both sides are squared, which saves a root: an offset of (6, 8) gives 100 and is near, (10, 1)
// gives 101 and is not.
bool IsNearPlayer(Cell pos) { return SqrDistanceToPlayer(pos) <= kDebrisRange * kDebrisRange; }

// The order settles diagonals: smaller x wins over smaller y, which wins over larger x. The
// player's own cell gives 0.
float AngleFacingPlayer(Cell pos) {
  const Cell player = PlayerCell();
  if (player.x < pos.x) return 90;
  if (player.y < pos.y) return 180;
  return player.x > pos.x ? 270 : 0;
}

AudioClip WoodDigSound() { return NormalBlockDataList::Entity().digSounds[kWood]; }
AudioClip WoodDestroySound() { return NormalBlockDataList::Entity().destroySounds[kWood]; }
AudioClip StoneDigSound() { return NormalBlockDataList::Entity().digSounds[kStone]; }
AudioClip StoneDestroySound() { return NormalBlockDataList::Entity().destroySounds[kStone]; }

}  // namespace game
