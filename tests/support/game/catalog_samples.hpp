#pragma once

namespace game {

/// For a prepared save: the player has met everything that the catalog lists.
void MeetEverything();

}  // namespace game
