#pragma once

#include "core/game.hpp"

namespace game {

class BuildingMenuManager;
struct PlayerScene;
class subBoard;
class subBoardMenu_Item;
class subBoardMenu_Setting;
class SubBoardMenuManager;
class subContentsExternalLink;

/// The pause board, for the builders that add to it: a menu with `AddPauseMenu` and
/// `AddBoardButton`, or a page with `AddPausePage`.
struct BoardScene {
  SubBoardMenuManager& manager;
  subBoard& board;
  subBoardMenu_Item& items;
  subBoardMenu_Setting& settings;
  subContentsExternalLink& links;
};

/// The top bar, the hanging board and the pause menus. They follow the player into and out of the
/// ground and into the building menus.
BoardScene BuildBoard(Node& root, const PlayerScene& field, BuildingMenuManager& buildingMenus);

}  // namespace game
