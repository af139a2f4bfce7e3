#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/base/event.hpp"

namespace engine {

/// A language that the game can be shown in, and the choice of the current one.
class Locale {
 public:
  static constexpr Locale English() { return Locale("en"); }
  static constexpr Locale Japanese() { return Locale("ja"); }

  /// Every language that has texts, in the order in which settings offer them.
  static std::span<const Locale> Available();
  static std::optional<Locale> Find(std::string_view code);

  /// The language last chosen, else the system's, else English.
  static Locale Selected();

  /// Switches language and remembers the choice. Bound labels follow by themselves.
  static void Select(Locale locale);

  /// Raised after the language has changed, for texts that are put together in code.
  static inline StaticEvent<Locale> changed;

  /// The two-letter code, which also names the folder of the language's string tables.
  constexpr std::string_view Code() const { return code_; }

  constexpr bool operator==(const Locale&) const = default;

 private:
  constexpr explicit Locale(std::string_view code) : code_(code) {}

  std::string_view code_;
};

}  // namespace engine
