#include "app/home_scene.hpp"

#include "base/equip/equip_scene.hpp"
#include "base/storage/storage_scene.hpp"

namespace game {

HomeBase BuildHome(const StageLayers& layers) {
  const HomeBase home = BuildHomeBase(layers);
  BuildEquip(home);
  BuildStorage(home);
  return home;
}

}  // namespace game
