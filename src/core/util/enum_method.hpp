#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/game.hpp"
#include "engine/base/random.hpp"

namespace game {
namespace enum_detail {

// The compiler spells a value as "Type::Name" when it has a name and as "(Type)7" when it has none.
template <auto Value>
consteval std::string_view Spelling() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(": )") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E, int Index = 0>
consteval int Count() {
  if constexpr (Spelling<static_cast<E>(Index)>().empty()) {
    return Index;
  } else {
    return Count<E, Index + 1>();
  }
}

template <class E, int... Index>
consteval auto Names(std::integer_sequence<int, Index...>) {
  static_assert(sizeof...(Index) > 0, "The enumeration must number its values from 0");
  return std::array{Spelling<static_cast<E>(Index)>()...};
}

}  // namespace enum_detail

/// The names of an `enum class` that numbers its values 0, 1, 2, ..., in order.
template <class E>
inline constexpr auto kEnumNames =
    enum_detail::Names<E>(std::make_integer_sequence<int, enum_detail::Count<E>()>());

/// For any `enum class` that numbers its values 0, 1, 2, ...
class EnumMethod {
 public:
  template <class E>
  static constexpr int GetEnumLength() {
    return static_cast<int>(kEnumNames<E>.size());
  }

  template <class E>
  static constexpr bool IsDefined(E value) {
    return static_cast<int>(value) >= 0 && static_cast<int>(value) < GetEnumLength<E>();
  }

  /// 0 for a number that is none of the values.
  template <class E>
  static constexpr int GetEnumInt(E value) {
    return IsDefined(value) ? static_cast<int>(value) : 0;
  }

  /// The next value; after the last, the first.
  template <class E>
  static constexpr E ShiftPlus(E value) {
    return static_cast<E>((GetEnumInt(value) + 1) % GetEnumLength<E>());
  }

  template <class E>
  static E GetRandom() {
    return static_cast<E>(Random::Int(0, GetEnumLength<E>()));
  }

  template <class E>
  static constexpr auto Values() {
    std::array<E, GetEnumLength<E>()> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
    return values;
  }

  /// The value's name as the code spells it; empty for a number that is none of the values.
  template <class E>
  static constexpr std::string_view Name(E value) {
    return IsDefined(value) ? kEnumNames<E>[static_cast<size_t>(value)] : std::string_view();
  }

  template <class E>
  static constexpr std::optional<E> Parse(std::string_view name) {
    for (const E value : Values<E>()) {
      if (Name(value) == name) return value;
    }
    return std::nullopt;
  }
};

}  // namespace game
