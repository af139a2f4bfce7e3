#pragma once

#include <string>
#include <string_view>

#include "core/game.hpp"
#include "engine/services/url.hpp"

namespace game {

/// Flags as the digits of a saved number.
class BoolExt {
 public:
  static constexpr int ToInt(bool judge) { return judge ? 1 : 0; }
  /// Only 1 is true.
  static constexpr bool ToBool(int num) { return num == 1; }
};

class StringExt {
 public:
  static std::string EscapeForUrl(std::string_view text) { return Url::Escape(text); }
};

}  // namespace game
