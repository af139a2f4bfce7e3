#include "app/home_scene.hpp"

namespace game {

HomeBase BuildHome(const StageLayers& layers) {
  const HomeBase home = BuildHomeBase(layers);
  return home;
}

}  // namespace game
