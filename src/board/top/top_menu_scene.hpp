#pragma once

#include <string>
#include <string_view>

#include "core/kit/text.hpp"

namespace game {

class CustomButton;
class SubBoardMenuBase;
class subBoard;
class TopMenu;

/// The top bar with its coins, and the hanging board without any buttons.
TopMenu& BuildTopMenu(Node& root);

/// Adds a button at the board's left end; the board grows to hold it.
CustomButton& AddBoardButton(subBoard& board, std::string name, kit::Words caption,
                             std::string_view icon);

/// The same, for a button that has the name and the title of the pause menu that it opens.
void AddBoardButton(subBoard& board, SubBoardMenuBase& menu, std::string_view icon);

}  // namespace game
