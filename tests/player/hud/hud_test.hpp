#pragma once

#include <algorithm>

#include "core/data/totem/totem_data.hpp"
#include "player/player_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

/// The whole game, past its opening and with no notice left to interrupt it.
class HudTest : public GameTest {
 protected:
  HudTest() {
    StartPastTutorials();
    std::ranges::fill(SaveManager::saveDataStatistics->GetOre, 1);
  }

  static void WarpTo(Cell cell) { PlayerManager::Entity().WarpPlayer(cell); }
  static void GoDown() { WarpTo({0, -1}); }
  static void Surface() { WarpTo({0, 0}); }

  static void EquipTotems(const TotemData* totem, int copies) {
    for (int i = 0; i < copies; ++i) TotemSetInfo::SetInfo(TotemSetInfo::kSlots[i], totem);
    playerEquipInfo::Entity().SetEquip(false);
  }
};

}  // namespace game
