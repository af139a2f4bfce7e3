#pragma once

#include <string>
#include <string_view>

#include "core/kit/text.hpp"
#include "core/pause/sub_board_menu_base.hpp"
#include "core/pause/sub_board_menu_manager.hpp"

namespace engine {
class GridLayout;
}

namespace game {

/// The width of a pause page. It is 1,500 or more high, and the back button lies below it.
inline constexpr float kPausePageWidth = 960;

/// The veil, the window and the back button that all pause menus share.
SubBoardMenuManager& BuildPauseWindow(Node& root);

/// Gives a menu its empty grid of page buttons, which fills from the top, and hides it.
void LayOutPauseMenu(SubBoardMenuBase& menu);

template <class Menu>
Menu& AddPauseMenu(SubBoardMenuManager& manager, std::string name) {
  auto& menu = kit::Box(*manager.window, std::move(name)).template Add<Menu>();
  LayOutPauseMenu(menu);
  return menu;
}

/// Two columns of buttons 420 high, to be changed where a menu needs the room.
GridLayout& PageButtonGrid(SubBoardMenuBase& menu);

/// Once all the pages are added: makes their buttons fill the menu on a screen of any height, down
/// to `roomBelow` above its bottom.
void SpreadPageButtons(SubBoardMenuBase& menu, float roomBelow = 0);

/// Adds a button "open_<name>" to the menu (the last of `contentsButtons`) and returns the hidden
/// page that it opens, on paper and under its title. Add the page's component to the node:
///
///     Node& node = AddPausePage(menu, "map", LocString("TopMenu_Item", "Map"), "icons/map");
///     auto& page = node.Add<subContentsMap>();
Node& AddPausePage(SubBoardMenuBase& menu, const std::string& name, const kit::Words& title,
                   std::string_view icon);

}  // namespace game
