#pragma once

#include <map>
#include <string>

#include "ground/drops/drop_item_creator.hpp"
#include "ground/feedback/block_hp_bar.hpp"
#include "ground/grid/ground_block_base.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/grid/ground_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"
#include "support/game/ground_samples.hpp"

namespace game {

/// The whole game, with the player in a hollow into which a test lays its blocks.
class BlockTest : public GameTest {
 protected:
  using enum BlockType;

  static constexpr Cell kStand{0, -30};

  void StartInHollow(StageMode stage, const Action& shape) {
    StartPastTutorials([=] {
      StageManager::AccessStageMode() = stage;
      LayArea(kStand - 25, kStand + 25, kNoBlock);
      shape();
    });
    WarpTo(kStand);
  }

  static GroundBlockBase& At(Cell pos) { return *Ref(GroundBlocks::BlockAt(pos)); }
  static bool Stands(Cell pos) { return GroundBlocks::InfoAt(pos) != kNoBlock; }
  static void Hit(Cell pos, int damage = 1, bool critical = false) {
    At(pos).DigBlock(damage, 1, critical);
  }
  static void Smash(Cell pos) {
    while (Stands(pos)) Hit(pos, 1'000'000);
  }
  static bool IsLit(Cell pos) {
    return StageManager::CurrentGroundOtherSaveData().shadowsInfo.Access(pos) == ShadowType::Light;
  }
  static void ReloadGround() {
    GroundManager::Entity().DestroyMaps();
    GroundManager::Entity().StartLoadGround();
  }

  /// The names of the pictures on their way to the player, and how many there are of each.
  std::map<std::string, int> Drops() const;
  int BarCount() const { return Count("hp_bars/hp_bar"); }
};

}  // namespace game
