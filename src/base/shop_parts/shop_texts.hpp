#pragma once

#include <string>

namespace game {

/// "×3".
inline std::string CountText(int count) { return "×" + std::to_string(count); }

/// The number behind the first icon of its label's sheet, which is the currency.
inline std::string PriceText(int price) { return "<sprite=0>" + std::to_string(price); }

}  // namespace game
