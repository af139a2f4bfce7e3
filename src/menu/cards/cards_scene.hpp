#pragma once

#include <string>

#include "core/kit/surfaces.hpp"
#include "menu/cards/gimlo_slot_display.hpp"
#include "menu/cards/gimlocase_fav_button.hpp"
#include "menu/cards/haniwa_slot_display.hpp"

namespace game {

// A card is a sheet of paper of this height and at least 860 wide, which catches touches.
inline constexpr float kGimloCardHeight = 250;
inline constexpr float kHaniwaCardHeight = 290;

gimloSlotDisplay& BuildGimloCard(Node& parent, std::string name, const kit::Place& place);
haniwaSlotDisplay& BuildHaniwaCard(Node& parent, std::string name, const kit::Place& place);

/// The button "favourite".
gimlocaseFavButton& BuildGimloCaseFavButton(Node& parent, const kit::Place& place);

/// A small coloured badge on a card; the badge is the parent of the returned label's node.
Label& AddCardBadge(Node& card, std::string name, const kit::Place& place, Color color,
                    kit::Words words = {});

/// The badge that names a preset.
Label& AddPresetBadge(Node& card, const kit::Place& place);

}  // namespace game
