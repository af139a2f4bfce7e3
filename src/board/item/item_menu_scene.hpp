#pragma once

namespace game {

class subBoardMenu_Item;
class SubBoardMenuManager;

/// The item menu with its four pages. The caller connects its `settingWarp`.
subBoardMenu_Item& BuildItemMenu(SubBoardMenuManager& manager);

}  // namespace game
