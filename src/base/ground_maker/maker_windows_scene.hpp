#pragma once

#include <array>
#include <string_view>

#include "base/ground_maker/ground_maker_base.hpp"

namespace game {

/// The view that a move window gives of its ground.
struct GroundVista {
  std::string_view sky;
  std::array<std::string_view, 3> horizon;
  std::string_view block;
};

/// Gives `menu` its move window and the frame of its create window. Returns the card on which the
/// create window says what it offers.
Node& AddMakerWindows(buildingMenuGroundMakerBase& menu, const GroundVista& vista);

}  // namespace game
