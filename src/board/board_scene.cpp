/*
 * Assembles the pause board and ties it to the rest of the game. `BuildBoard` makes the top menu
 * first, because the hanging board it carries is needed by the later steps. It then builds the
 * pause window, whose manager takes the item, settings and catalog menus, and gives each of these
 * a button on the board. Player events reach the top menu through callbacks set in `FollowPlayer`.
 */
#include "board/board_scene.hpp"

#include "board/catalog/catalog_menu.hpp"
#include "board/catalog/catalog_scene.hpp"
#include "board/item/item_menu.hpp"
#include "board/item/item_menu_scene.hpp"
#include "board/links/links_scene.hpp"
#include "board/save/manual_save_scene.hpp"
#include "board/settings/setting_menu.hpp"
#include "board/settings/settings_scene.hpp"
#include "board/top/pull_rope.hpp"
#include "board/top/sub_board.hpp"
#include "board/top/top_menu.hpp"
#include "board/top/top_menu_scene.hpp"
#include "core/pause/pause_scene.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/crossing/in_ground_uis.hpp"
#include "player/crossing/player_ground_in_out_checker.hpp"
#include "player/map/map_scene.hpp"
#include "player/opening/opening_anim.hpp"
#include "player/player_manager.hpp"
#include "player/player_scene.hpp"
#include "tutorial/replay/replay_scene.hpp"

namespace game {
namespace {

// The callbacks outlive this call, so they capture `top` and the rope by value. The rope is looked
// up once, here, so `subBoard` and its `pullRope` must already be set.
void FollowPlayer(Ref<TopMenu> top, const PlayerScene& field) {
  field.crossing.topMenu = {.OpenTopMenu = [top] { top->OpenTopMenu(); },
                            .CloseTopMenu = [top] { top->CloseTopMenu(); },
                            .DebugSetOpen = [top](bool open) { top->DebugSetOpen(open); }};
  field.player.pushTopMenuString = [rope = top->subBoard->pullRope](Vec2 force) {
    rope->Push(force);
  };
  field.opening.startDisableTms.emplace_back(top->GetNode());
}

}  // namespace

BoardScene BuildBoard(Node& root, const PlayerScene& field, BuildingMenuManager& buildingMenus) {
  TopMenu& top = BuildTopMenu(root);
  FollowPlayer(top, field);
  subBoard& board = *top.subBoard;
  // The board hears of building menu switches directly, without passing through `FollowPlayer`.
  buildingMenus.OnSwitchMenuListener.Subscribe(&board, &subBoard::MakeWay);

  SubBoardMenuManager& manager = BuildPauseWindow(root);
  subBoardMenu_Item& items = BuildItemMenu(manager);
  items.settingWarp->buildingMenuManager = buildingMenus;
  BuildMapButton(*field.inGroundUis.uis);
  subBoardMenu_Setting& settings = BuildSettingsMenu(manager, field.uiPos, field.arrows);
  BuildReplayPage(settings);
  subContentsExternalLink& links = BuildLinksPage(settings);

  BuildManualSave(root, board);
  AddBoardButton(board, settings, "icons/settings");
  // `BuildCatalog` also connects the catalog jumps used by other windows, so dropping this line
  // would cost more than a button.
  AddBoardButton(board, BuildCatalog(manager), "icons/book");
  AddBoardButton(board, items, "items/bag");
  return {manager, board, items, settings, links};
}

}  // namespace game
