#pragma once

#include "core/data/ranks.hpp"

namespace game {

/// A treasure box that the player carries.
struct StorageBoxInfo {
  BoxRank boxRank = BoxRank::Blown;
  /// The row where it was found, which decides what is in it.
  int getYPos = 0;

  bool operator==(const StorageBoxInfo&) const = default;
};

}  // namespace game
