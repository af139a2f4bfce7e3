/*
 * Passes the gimlo case on to the favourite toggle it holds.
 */
#include "menu/cards/gimlocase_fav_button.hpp"

#include "state/items/gimlo_case_info.hpp"

namespace game {

void gimlocaseFavButton::SetTarget(GimloCasePtr info) { toggle->SetInfo(std::move(info)); }

}  // namespace game
