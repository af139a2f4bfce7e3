#include "ground/light/player_light_up.hpp"

#include "ground/light/ground_shadows.hpp"

namespace game {

void playerLightUp::InitSet() {}

void playerLightUp::LightUp(Cell centerPos) {
  GroundShadows::Entity().LightUpCircleArea(centerPos, 2, true);
}

}  // namespace game
