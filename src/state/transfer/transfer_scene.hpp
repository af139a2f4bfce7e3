#pragma once

#include "core/kit/place.hpp"

namespace game {

inline constexpr float kTransferCardsHeight = 400;

/// Builds the sender's and the receiver's card side by side in `place`, on paper, and their windows
/// on a canvas of their own. The pictures on the cards are the hidden openers.
void BuildDataTransfer(Node& parent, const kit::Place& place);

}  // namespace game
