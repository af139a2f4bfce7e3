/*
 * Puts the run's widgets together and connects them to the player's components. PlayerScene is
 * passed as const, but its members refer to the components themselves, so the helpers can store
 * widgets in them. A widget needed in several places is handed to each as the same object. The
 * game manager gets two callbacks, one that reads the bag of the run in progress and one that
 * shows a credited run.
 */
#include "player/hud/hud_scene.hpp"

#include "core/kit/palette.hpp"
#include "engine/render/canvas.hpp"
#include "engine/text/label.hpp"
#include "ground/world_order.hpp"
#include "player/camera/ground_zoom_ui.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/crossing/in_ground_uis.hpp"
#include "player/crossing/player_ground_in_out_checker.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/hud/coins/ground_coin_ui.hpp"
#include "player/hud/depth/ground_depth_meter_ui.hpp"
#include "player/hud/equip/current_equip_display.hpp"
#include "player/hud/result/player_get_dig_result.hpp"
#include "player/hud/ruin/ground_ghost_swap_ui.hpp"
#include "player/hud/widget_scenes.hpp"
#include "player/input/player_ui_pos.hpp"
#include "player/input/ui_skelton_controller.hpp"
#include "player/looks/player_eyes.hpp"
#include "player/looks/player_model.hpp"
#include "player/opening/opening_anim.hpp"
#include "player/player_manager.hpp"
#include "player/player_scene.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/startup/game_manager.hpp"

namespace game {
namespace {

void AddBattery(const PlayerScene& scene) {
  // Needs the player's node as well as uis; the four components below share this one instance.
  groundBatteryUI& battery = BuildBattery(*scene.inGroundUis.uis, scene.player.GetNode());
  scene.player.groundBatteryUI = battery;
  scene.equip.groundBatteryUI = battery;
  scene.cameras.groundBatteryUI = battery;
  scene.inGroundUis.groundBatteryUI = battery;
}

void AddHaul(const PlayerScene& scene, GameManager& game) {
  Node& uis = *scene.inGroundUis.uis;
  // Built first because the player and the result display below must share this one bag.
  groundBagUI& bag = BuildBag(uis);
  bag.playerEyes = scene.eyes;
  scene.player.groundBagUI = bag;

  playerGetDigResult& result = BuildDigResult(scene.player.GetNode());
  result.groundBagUI = bag;
  result.groundCoinUI = BuildCoins(uis);
  scene.crossing.playerGetDigResult = result;
  // The callbacks outlive this function, so they hold a Ref by value and not the local reference.
  game.readRunBag = [result = Ref(result)] { return result->ReadRunBag(); };
  game.playerGetDigResult = [result = Ref(result)](const RunBag& credited) {
    result->ShowCredited(credited);
  };
}

void AddEquipment(Node& hud, const PlayerScene& scene) {
  currentEquipDisplay& display = BuildEquipDisplay(hud);
  // The player's model must already be in place, since its two blade renderers are read here and
  // not looked up again by the display.
  display.gimloSRenderer0 = scene.player.playerModel->horizontalInfo.gimloSRenderer;
  display.gimloSRenderer1 = scene.player.playerModel->verticalInfo.gimloSRenderer;
  scene.equip.currentEquipDisplay = display;
  scene.opening.startDisableTms.emplace_back(display.GetNode());
  JoinArrows(scene, display.GetNode());
}

}  // namespace

void JoinArrows(const PlayerScene& scene, Node& control) {
  scene.uiPos.targetUIsRTM.emplace_back(control);
  // The same group goes into both lists. Each call adds a group and new list entries, so call this
  // once for a control.
  auto& group = control.Add<CanvasGroup>();
  scene.seeThrough.canvasGroups.emplace_back(group);
  scene.zoom.canvasGroups.emplace_back(group);
}

Label& AddWorldText(Node& parent, std::string name, float size, Color color) {
  Label& label = parent.AddChild(std::move(name)).Add<Label>();
  label.SetFontSize(size)
      .SetOutline(kit::kInk, 0.16f)
      .SetColor(color)
      .SetSortingOrder(world_order::kText);
  return label;
}

void BuildHud(const StageLayers& layers, const PlayerScene& scene, GameManager& game) {
  Node& uis = *scene.inGroundUis.uis;
  Node& player = scene.player.GetNode();
  // The flash goes under the HUD layer's parent, beside that layer and not inside it, so the layer
  // must already have a parent.
  BuildPickUpFlash(*layers.hud.Parent());
  AddHaul(scene, game);
  AddBattery(scene);
  BuildKeys(uis);
  scene.player.groundDepthMeterUI = BuildDepthMeter(uis);
  BuildAltarCounter(uis);
  BuildCurseMeter(uis, player);
  JoinArrows(scene, BuildGhostSwap(uis).GetNode());
  BuildSealBalls(uis);
  // Takes the HUD layer itself as its parent, where the run's widgets take uis.
  AddEquipment(layers.hud, scene);
  BuildEnchantNames(player);
  BuildShortDisplays(player);
}

}  // namespace game
