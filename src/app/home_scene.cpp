/*
 * Assembles the home street in one pass: BuildHome makes the shared base, hooks it to the player's
 * controls and cameras, then hands that base to one builder after another. Some builders return a
 * scene or building that a later one takes as an argument, so the sequence of calls also carries
 * data.
 */
#include "app/home_scene.hpp"

#include "app/wire_shops.hpp"
#include "base/buildings/plain_buildings.hpp"
#include "base/equip/equip_scene.hpp"
#include "base/ore_shop/ore_shop_scene.hpp"
#include "base/presets/presets_scene.hpp"
#include "base/smith/smith_scene.hpp"
#include "base/storage/storage_scene.hpp"
#include "core/buttons/custom_button.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/hud/equip/current_equip_display.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/stats/player_equip_info.hpp"
#include "workshop/amulet/amulet_scene.hpp"
#include "workshop/artifacts/artifacts_scene.hpp"
#include "workshop/boxes/boxes_scene.hpp"
#include "workshop/haniwa/haniwa_scene.hpp"
#include "workshop/ore_tree/ore_tree_scene.hpp"
#include "workshop/totems/totems_scene.hpp"

namespace game {
namespace {

// Writes through `home` although it is const, since its members refer to objects held elsewhere.
// BuildingManager::InitSet subscribes to `enterButton`, so this has to run before it.
void ConnectToPlayer(const HomeBase& home, const PlayerScene& field) {
  home.buildings.playerArrowInput = field.arrows;
  home.buildings.enterButton = field.arrows.enterButton();
  home.menus.scaleObList.emplace_back(field.arrows.GetNode());
  home.menus.scaleObList.emplace_back(field.equip.currentEquipDisplay->GetNode());
  // The capture binds the cameras object itself, so the listener does not reach through `field`
  // later.
  home.menus.OnSwitchMenuListener.Subscribe(&field.cameras, [&cameras = field.cameras](bool open) {
    cameras.SetMode(open ? playerCameras::CamMode::Menu : playerCameras::CamMode::Field);
  });
}

}  // namespace

HomeBase BuildHome(const StageLayers& layers, const PlayerScene& field) {
  const HomeBase home = BuildHomeBase(layers);
  ConnectToPlayer(home, field);
  // The smith takes what the equip builder returns, and BuildShops below needs both the smith and
  // the amulet building.
  const SmithScene smith = BuildSmith(home, BuildEquip(home));
  BuildStorage(home);
  BuildOreShop(home);
  BuildBoxOpening(home);
  BuildShops(home, field, smith, BuildAmuletWorkshop(home));
  BuildArtifacts(home);
  BuildHaniwaHouse(home);
  BuildTotems(home);
  BuildOreTree(home, field);
  BuildPresets(home);
  return home;
}

}  // namespace game
