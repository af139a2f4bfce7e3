#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A parsed JSON text, for `DataValue` to read. Its values lie in one list and its strings in one
/// buffer: a full save has a million values, too many to allocate and free one by one at start-up.
class JsonDocument {
 public:
  enum class Kind : uint8_t { Null, Bool, Int, Real, String, Array, Object };

  struct Value {
    Kind kind = Kind::Null;
    /// The letters of a string, or the children of an array or an object.
    uint32_t size = 0;
    union {
      /// Also a Bool's. A whole number that does not fit is a Real.
      int integer;
      double real;
      size_t first = 0;
    };
  };

  /// Throws DataError for a text that is not JSON.
  JsonDocument(std::string_view text, std::string_view sourceName);

  const Value& Root() const { return values_.back(); }
  std::string_view Text(const Value& string) const {
    return {strings_.data() + string.first, string.size};
  }
  /// An array's items. An object's children are its keys and values in turn.
  std::span<const Value> Children(const Value& parent) const {
    return {values_.data() + parent.first, parent.size};
  }
  /// The last member of that name, or null.
  const Value* Find(const Value& object, std::string_view key) const;

 private:
  class Builder;

  std::vector<Value> values_;
  std::string strings_;
};

}  // namespace engine
