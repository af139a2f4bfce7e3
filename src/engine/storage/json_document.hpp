#pragma once

#include <simdjson.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

// The record read here is the parser's tape, whose layout belongs to its major version: one 64-bit
// word a value, the kind in its top byte. Numbers take a second word; a string points into the
// string buffer, where its length and letters lie; an array or an object holds the place after its
// end and the count of its items.
static_assert(simdjson::SIMDJSON_VERSION_MAJOR == 3,
              "The tape of another version may be laid out otherwise");

namespace engine {

/// A parsed JSON text, for `DataValue` to read. It is read in place, in the parser's own record of
/// the text: a full save has a million values, too many to copy one by one at start-up. A value is
/// its place in that record.
class JsonDocument {
 public:
  enum class Kind : uint8_t { Null, Bool, Int, Real, String, Array, Object };
  using Node = uint32_t;

  /// Throws DataError for a text that is not JSON, naming the line and column of its first fault.
  /// A whole number that 64 bits cannot hold reads as a real, and one beyond a double is refused.
  JsonDocument(std::string_view text, std::string_view sourceName);

  static Node Root() { return 1; }
  /// A whole number that does not fit an int is a Real.
  Kind KindOf(Node node) const {
    switch (Type(node)) {
      case 't':
      case 'f':
        return Kind::Bool;
      case 'l':
        return std::in_range<int>(static_cast<int64_t>(Word(node + 1))) ? Kind::Int : Kind::Real;
      case 'u':
        return std::in_range<int>(Word(node + 1)) ? Kind::Int : Kind::Real;
      case 'd':
        return Kind::Real;
      case '"':
        return Kind::String;
      case '[':
        return Kind::Array;
      case '{':
        return Kind::Object;
      default:
        return Kind::Null;
    }
  }
  /// An Int's value, or a Bool's as 0 or 1.
  int Integer(Node node) const {
    if (Type(node) == 't' || Type(node) == 'f') return Type(node) == 't';
    return static_cast<int>(static_cast<int64_t>(Word(node + 1)));
  }
  /// A Real's value.
  double Real(Node node) const {
    const uint64_t word = Word(node + 1);
    if (Type(node) == 'l') return static_cast<double>(static_cast<int64_t>(word));
    return Type(node) == 'u' ? static_cast<double>(word) : std::bit_cast<double>(word);
  }
  std::string_view Text(Node string) const {
    const uint8_t* start = parser_.doc.string_buf.get() + (Word(string) & kPayload);
    uint32_t length = 0;
    std::memcpy(&length, start, sizeof(length));
    return {reinterpret_cast<const char*>(start + sizeof(length)), length};
  }

  /// The items of an array, or the members of an object.
  uint32_t Count(Node parent) const;
  /// The first item of an array, or the first key of an object. A member's value follows its key.
  static Node First(Node parent) { return parent + 1; }
  /// The value after this one in its array, or the key after this value in its object.
  Node Next(Node node) const {
    switch (Type(node)) {
      case '[':
      case '{':
        return static_cast<uint32_t>(Word(node));
      case 'l':
      case 'u':
      case 'd':
        return node + 2;
      default:
        return node + 1;
    }
  }
  /// The value of the last member of that name.
  std::optional<Node> Find(Node object, std::string_view key) const;

 private:
  static constexpr uint64_t kPayload = (uint64_t{1} << 56) - 1;

  uint64_t Word(Node node) const { return parser_.doc.tape[node]; }
  char Type(Node node) const { return static_cast<char>(Word(node) >> 56); }

  simdjson::dom::parser parser_;
};

}  // namespace engine
