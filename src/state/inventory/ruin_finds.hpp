#pragma once

// Whether the player has ever had a kind of thing from the ruin. Its pages stay locked until then.

namespace game {

bool HasMetHaniwa();
bool HasMetTotem();

}  // namespace game
