#pragma once

#include <string>

#include "board/share/equipment_share_buttons.hpp"

namespace game {

/// A share button, and in the middle of `window` the picture of both haniwa slots that it shows
/// for a moment. Build it last, so that the picture lies on top.
shareButtonHaniwa& BuildHaniwaShareButton(Node& parent, const kit::Place& place, Node& window);

/// Fills `parent` with the card of a haniwa slot that is empty, or not yet bought.
Node& BuildEmptyHaniwaCard(Node& parent, std::string name, bool locked);

}  // namespace game
