#pragma once

#include "core/kit/surfaces.hpp"
#include "workshop/haniwa/haniwa_screens.hpp"

namespace game {

// Pieces shared by the builders of the haniwa menu's three contents.

/// An entry of the menu's string table.
LocString HaniwaText(std::string key);

/// Makes the hidden node of a content, with its title.
Node& AddHaniwaContent(Node& page, std::string name, LocString title);

/// Gives `main` the box "main" for its own screen, which is returned.
Node& AddMainScreen(HaniwaMenuMain& main);

/// Gives `sub` its list and its button, and `main` its `sub`; `below` leaves room under the list.
void DressPickScreen(HaniwaMenuSub& sub, HaniwaMenuMain& main, BuildingMenuManager& menus,
                     float below);

template <std::derived_from<HaniwaMenuSub> T>
T& AddPickScreen(HaniwaMenuMain& main, BuildingMenuManager& menus, float below = 0) {
  T& sub = kit::Box(main.GetNode(), "pick").SetActive(false).Add<T>();
  DressPickScreen(sub, main, menus, below);
  return sub;
}

/// Fills `parent` with a dim card that asks for a haniwa to be chosen.
Node& AddChoosePrompt(Node& parent, LocString prompt);

}  // namespace game
