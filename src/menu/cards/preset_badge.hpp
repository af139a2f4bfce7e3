#pragma once

#include "core/game.hpp"

namespace game {

/// Names preset `mysetIndex` on the badge whose text is `label`; -1 hides the badge.
void ShowPresetName(Label& label, int mysetIndex);

/// The same for the first preset that holds `item`.
template <class Item>
void ShowPresetOf(Label& label, const Item& item) {
  int mysetIndex = -1;
  item.IsSetInMyset(&mysetIndex);
  ShowPresetName(label, mysetIndex);
}

}  // namespace game
