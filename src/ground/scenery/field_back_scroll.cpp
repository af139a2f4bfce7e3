#include "ground/scenery/field_back_scroll.hpp"

namespace game {

void fieldBackScroll::OnLateUpdate() {
  const float playerX = 0;
  GetNode().SetPosition({playerX * followPower, GetNode().Position().y});
}

}  // namespace game
