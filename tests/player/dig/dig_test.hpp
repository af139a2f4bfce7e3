/*
 * Provides the base for tests that dig: a ground of known blocks, short ways to the player and the
 * stats, and a timer for single actions. A test starts the game first, by StartOnPlainEarth or by
 * a setup of its own, since the accessors reach into the running game.
 */
#pragma once

#include "core/data/totem/totem_data.hpp"
#include "ground/blocks/block_normal.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "player/player_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"

namespace game {

/// The whole game on a ground whose top rows are plain earth, but for an ore at `kOreCell`.
class DigTest : public GameTest {
 protected:
  static constexpr int kPlainRows = 12;
  static constexpr Cell kOreCell{3, -1};
  static constexpr int kOreId = 1;

  // `editSaves` runs after the earth and the ore are laid, so a test can overwrite cells of the
  // plain rows.
  void StartOnPlainEarth(const Action& editSaves = {}) {
    StartPastTutorials([&] {
      const Cell earth = BlockCell::GetBlockValueBase(BlockType::NormalBlock);
      for (int y = -1; y >= -kPlainRows; --y) {
        for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; ++x) GroundBlocks::InfoAt({x, y}) = earth;
      }
      GroundBlocks::InfoAt(kOreCell) =
          NormalBlockCell::SetInfoAttachment(earth, Attachment::Ore, kOreId);
      if (editSaves) editSaves();
    });
  }

  static PlayerManager& Player() { return PlayerManager::Entity(); }
  static equipInfo& Stats() { return playerEquipInfo::Current(); }
  static const TotemDataList& Totems() { return TotemDataList::Entity(); }
  static void Rebuild() { playerEquipInfo::Entity().SetEquip(false); }
  // False for an empty cell as well as for a damaged block.
  static bool IsUnhurt(Cell cell) {
    GroundBlockBase* block = GroundBlocks::BlockAt(cell);
    return block && block->hp() == block->maxHp();
  }

  /// Starts one action and returns the seconds that it takes.
  float TimeAction(Direction dir) {
    Player().DoAction(dir);
    float seconds = 0;
    // Adds up frames until the action ends, so the result is a whole number of frames, and 0 for
    // an action that never starts.
    for (; Player().WhileAction(); Step()) seconds += Host().FrameSeconds();
    return seconds;
  }
};

}  // namespace game
