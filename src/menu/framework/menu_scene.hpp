#pragma once

#include <string>

#include "core/kit/surfaces.hpp"
#include "menu/framework/building_menu_base.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "menu/framework/building_menu_sub_window.hpp"

namespace game {

// A page lies below the top bar and is at least 1080 x 1770. The shared back button takes its
// bottom left corner, behind whatever the page puts there.

/// From the page's top to just below its title.
inline constexpr float kMenuTitleRoom = 150;
/// From the page's bottom to just above the back button and the main action.
inline constexpr float kMenuButtonRoom = 215;

/// The place of a page's main action, to the right of the back button.
kit::Place MainActionPlace();

BuildingMenuManager& BuildBuildingMenus(Node& root);

/// What lies behind a page: planks, or the dimmed world.
enum class MenuGround { Wood, World };

/// Makes a hidden page. Put the menu's component on the returned node.
Node& AddMenuPage(BuildingMenuManager& manager, std::string name,
                  MenuGround ground = MenuGround::Wood);

/// The red plate at the top of a page or of one of its sub-screens.
Label& AddMenuTitle(Node& page, kit::Words title);

/// Makes `window` drive `parts`, and closes it.
void ConnectSubWindow(BuildingMenuSubWindow& window, const kit::WindowParts& parts);

/// Makes a closed modal window; build its content under its `windowTM`. Add it after the rest of
/// the page, so that it lies in front.
template <std::derived_from<BuildingMenuSubWindow> T = BuildingMenuSubWindow>
T& AddSubWindow(Node& parent, std::string name, const kit::Place& place, kit::Words title = {}) {
  const kit::WindowParts parts = kit::Window(parent, std::move(name), place, std::move(title));
  T& window = parts.root.Add<T>();
  ConnectSubWindow(window, parts);
  return window;
}

}  // namespace game
