#pragma once

#include <string>

#include "base/buildings/buildings_scene.hpp"
#include "base/shop_parts/amount_button.hpp"
#include "core/kit/buttons.hpp"

// What the builders of the shops share.

namespace game {

/// For a button whose action plays its own sound.
inline constexpr auto kSilent = CustomButton::ButtonSoundType::None;

/// Makes a page with its menu, under a title that names the building.
template <std::derived_from<BuildingMenuBase> Menu>
Menu& AddShopPage(const HomeBase& home, std::string name, MenuGround ground = MenuGround::Wood) {
  Node& page = AddMenuPage(home.menus, std::move(name), ground);
  Menu& menu = page.Add<Menu>();
  AddMenuTitle(page, LocString(menu.LocTableLabel(), "Name"));
  return menu;
}

/// The part of a page between its title and its bottom buttons.
kit::Place ShopBodyPlace();

/// A line of outlined text that says what to do, just below the title.
Label& AddShopHint(Node& page, kit::Words words = {});

/// The button "amount".
template <std::derived_from<AmountButton> T>
T& AddAmountButton(Node& parent, const kit::Place& place) {
  auto& button = kit::Button(parent, "amount", place, {.skin = kit::Skin::Blue, .sound = kSilent});
  T& amount = button.GetNode().Add<T>();
  amount.numText = kit::CaptionOf(button);
  return amount;
}

}  // namespace game
