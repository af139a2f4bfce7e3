#pragma once

#include <string_view>

#include "state/ground/ground_array.hpp"

namespace game {

/// The little that the save objects need of the grounds' own assets.
class GroundAssets {
 public:
  /// The authored ground `assets/data/<name>.txt`, checked like a saved one.
  static GroundArray<Cell> DefaultGround(std::string_view name);
  /// The locks of the normal ground's last row.
  static int LockTaskCount();
  static int RuinRankLimit();
};

}  // namespace game
