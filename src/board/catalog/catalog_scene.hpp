#pragma once

namespace game {

class SubBoardMenuManager;
class subBoardMenu_Dictionary;

/// The catalog with its six pages; also makes the game's links lead to it.
subBoardMenu_Dictionary& BuildCatalog(SubBoardMenuManager& manager);

}  // namespace game
