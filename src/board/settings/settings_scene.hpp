#pragma once

namespace game {

class playerArrowInput;
class playerUIPos;
class subBoardMenu_Setting;
class SubBoardMenuManager;

/// The settings menu with its three tabs. There is room below them for the buttons of two pages.
subBoardMenu_Setting& BuildSettingsMenu(SubBoardMenuManager& manager, playerUIPos& uiPos,
                                        playerArrowInput& arrows);

}  // namespace game
