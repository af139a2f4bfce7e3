#pragma once

#include "core/game.hpp"
#include "engine/gui/gui.hpp"

namespace game {

/// The looks of the controls that tools lay over the game.
inline constexpr GuiStyle kToolButton{.fontSize = 50,
                                      .background = kGuiButton.background,
                                      .align = TextAlign::Center,
                                      .marginLeft = 40,
                                      .width = 400,
                                      .height = 100};
inline constexpr GuiStyle kToolLabel{.fontSize = 50, .textColor = kBlack, .marginLeft = 40};

}  // namespace game
