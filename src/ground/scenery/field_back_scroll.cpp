/*
 * Sets the layer's x to the player's world x times followPower and keeps its y.
 */
#include "ground/scenery/field_back_scroll.hpp"

#include "player/player_manager.hpp"

namespace game {

void fieldBackScroll::OnLateUpdate() {
  const float playerX = PlayerManager::Entity().GetNode().WorldPosition().x;
  GetNode().SetPosition({playerX * followPower, GetNode().Position().y});
}

}  // namespace game
