#pragma once

namespace game {

class SubBoardMenuBase;

/// Adds the page "tutorials" to a pause menu.
void BuildReplayPage(SubBoardMenuBase& menu);

}  // namespace game
