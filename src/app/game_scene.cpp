/*
 * Builds the whole game scene under one root node and connects its parts. The order follows the
 * data: the startup step yields the `GameManager`, the player step yields the field that most
 * later steps take, and the home step yields the menus that the board needs. Managers are linked
 * through callbacks set here, so `GameManager` starts each part without this code calling
 * `InitSet` itself.
 */
#include "app/game_scene.hpp"

#include "app/home_scene.hpp"
#include "app/load_assets.hpp"
#include "app/paint_field_ahead.hpp"
#include "app/wire_warps.hpp"
#include "board/board_scene.hpp"
#include "board/services/services_scene.hpp"
#include "board/top/top_menu.hpp"
#include "core/motion/motion_scene.hpp"
#include "core/scene/stage_layers.hpp"
#include "core/sound/sound_scene.hpp"
#include "core/text/text_variables.hpp"
#include "core/widgets/multi_tap_panel.hpp"
#include "ground/grid/ground_manager.hpp"
#include "ground/ground_scene.hpp"
#include "player/companions/companions_scene.hpp"
#include "player/events/events_scene.hpp"
#include "player/events/fall/sky_fall_ore_tree.hpp"
#include "player/hud/got_item/short_displays.hpp"
#include "player/hud/hud_scene.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/player_manager.hpp"
#include "player/player_scene.hpp"
#include "player/warp/warp_scene.hpp"
#include "state/startup/startup_scene.hpp"
#include "tutorial/notices/get_amulet_manager.hpp"
#include "tutorial/notices/get_ore_tree_case_manager.hpp"
#include "tutorial/tutorial_scene.hpp"
#include "tutorial/window/tutorial.hpp"
#include "workshop/ore_tree/looks/looks_scene.hpp"
#include "workshop/ore_tree/looks/ore_tree_look.hpp"

namespace game {
namespace {

void BuildToolkit(const StageLayers& layers) {
  BuildSound(layers.managers);
  BuildMultiTapPanel(AddCanvas(layers.root, "multi_tap", Layer::MultiTap));
  BuildScreenCover(layers.root, static_cast<int>(Layer::Cover));
  BuildFadeCanvas(layers.root, static_cast<int>(Layer::Fade));
}

// Both managers must already be below `root`, as the lookups are used unchecked. The displays are
// fetched through `Entity()` when an item is shown, not when the callbacks are set.
void ConnectShortDisplays(const Node& root) {
  root.GetBelow<GetAmuletManager>()->getAmuletShortDisplay = [](const AmuletInfo& amulet) {
    getAmuletShortDisplay::Entity().PlayAnim(amulet);
  };
  root.GetBelow<GetOreTreeCaseManager>()->getVesselShortDisplay = [] {
    getVesselShortDisplay::Entity().PlayAnim();
  };
}

}  // namespace

void BuildGameScene(Node& root) {
  RegisterTextVariables();
  PrepareGame();
  GameManager& game = BuildStartup(root);
  const StageLayers layers(root);
  BuildToolkit(layers);
  // The reference is captured by value, so the callback does not depend on locals of this
  // function, which has returned by the time of later calls.
  game.groundManager = [ground = Ref(BuildGround(layers.world))] { ground->InitSet(); };
  const PlayerScene field = BuildPlayer(layers);
  game.playerManager = [player = Ref(field.player)] { player->InitSet(); };
  BuildHud(layers, field, game);
  PaintFieldAhead(layers, field);
  BuildCompanions(layers.world, field);
  const HomeBase home = BuildHome(layers, field);
  game.buildingManager = [buildings = Ref(home.buildings)] { buildings->InitSet(); };
  game.buildingMenuManager = [menus = Ref(home.menus)] { menus->InitSet(); };
  const BoardScene board = BuildBoard(root, field, home.menus);
  ConnectWarps(BuildWarps(layers, field), game, board);
  // Looks up `TopMenu` in the finished part of the tree, so whatever builds it must run earlier.
  BuildStageEvents(layers, field, root.GetBelow<TopMenu>()->GetNode());
  // Both lookups are dereferenced at once, so the two components must exist by this point.
  ConnectSkyFallTree(*root.GetBelow<SkyFallOreTreeAnimManager>(), *root.GetBelow<oreTreeLook>());
  BuildTutorialsAndNotices(layers).ForceEndInput = [arrows = Ref(field.arrows)] {
    arrows->ForceEndInput();
  };
  ConnectShortDisplays(layers.root);
  BuildOutsideServices(layers);
}

}  // namespace game
