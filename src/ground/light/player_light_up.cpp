/*
 * Lights the cell that the player is about to enter, or a block just broken, and lets the blocks
 * this reveals get their debris colliders.
 */
#include "ground/light/player_light_up.hpp"

#include "ground/light/ground_shadows.hpp"
#include "player/player_manager.hpp"
#include "player/stats/player_equip_info.hpp"

namespace game {

void playerLightUp::InitSet() {
  PlayerManager::Entity().BeforePlayerMoveListener.Subscribe(this, &LightUp);
}

void playerLightUp::LightUp(Cell centerPos) {
  GroundShadows::Entity().LightUpCircleArea(centerPos, playerEquipInfo::Current().LightArea, true);
}

}  // namespace game
