#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/curve.hpp"
#include "engine/base/math.hpp"

namespace engine {

/// Data that is not what its reader expects. The message names the file, the record and the field:
/// `data/DataList/OreDataList.json: list[3].price: expected a whole number`.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a JSON document, cheap to copy and safe to keep. Every reader throws DataError when
/// the value is missing or of another kind: `int price = table["list"][3]["price"].Int();`.
class DataValue {
 public:
  /// Reads an asset: `DataValue::Load("data/SingletonSO/CommonData.json")`.
  static DataValue Load(std::string_view assetName);
  /// `sourceName` stands for the file in error messages.
  static DataValue Parse(std::string_view text, std::string_view sourceName);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  /// Whether this object has the member, and it is not null.
  bool Has(std::string_view key) const;
  /// The member, unless it is missing or null: one look where Has and then [] take two.
  std::optional<DataValue> Member(std::string_view key) const;
  DataValue operator[](std::string_view key) const;
  /// The members of this object, sorted by key.
  std::vector<std::pair<std::string, DataValue>> Members() const;
  /// How many members this object has, a repeated name counting each time.
  int MemberCount() const;
  /// Rejects a member with any other name, which catches a misspelt optional field.
  void ExpectOnly(std::initializer_list<std::string_view> keys) const;

  /// The length of this array.
  int Size() const;
  DataValue operator[](int index) const;
  std::vector<DataValue> Items() const;
  /// This array with `read` applied to each item: `value.List(&DataValue::ToColor)`.
  template <class Read>
  auto List(Read read) const {
    std::vector<std::invoke_result_t<Read, const DataValue&>> list;
    for (const DataValue& item : Items()) list.push_back(std::invoke(read, item));
    return list;
  }

  int Int() const;
  /// A whole number from `min` to `max`, both included.
  int IntIn(int min, int max) const;
  float Float() const;
  bool Bool() const;
  std::string String() const;
  std::vector<int> Ints() const;
  std::vector<float> Floats() const;
  std::vector<bool> Bools() const;
  std::vector<std::string> Strings() const;

  /// `[x, y]` or `{"x": x, "y": y}`.
  Vec2 ToVec2() const;
  Cell ToCell() const;
  /// "#RRGGBB", "#RRGGBBAA", or `[r, g, b]` or `[r, g, b, a]` from 0 to 1.
  Color ToColor() const;
  /// `[[time, value], ...]` in rising order of time.
  Curve ToCurve() const;

  /// The position of this text among `names`.
  int IndexIn(std::span<const std::string_view> names) const;
  /// The same as an enumerator: `value.Enum<Side>({"Left", "Right"})`.
  template <class E>
  E Enum(std::span<const std::string_view> names) const {
    return static_cast<E>(IndexIn(names));
  }
  template <class E>
  E Enum(std::initializer_list<std::string_view> names) const {
    return static_cast<E>(IndexIn({names.begin(), names.size()}));
  }

  /// Optional members of this object. One that is there but of the wrong kind is still an error.
  int IntOr(std::string_view key, int fallback) const;
  float FloatOr(std::string_view key, float fallback) const;
  bool BoolOr(std::string_view key, bool fallback) const;
  std::string StringOr(std::string_view key, std::string_view fallback) const;

  /// Rejects this value for a reason of the caller's own.
  [[noreturn]] void Fail(std::string_view problem) const;
  void Require(bool condition, std::string_view problem) const;

 private:
  struct Document;

  DataValue(std::shared_ptr<const Document> document, uint32_t node);

  std::shared_ptr<const Document> document_;
  uint32_t node_;  // A `JsonDocument::Node`, its type kept out of this widely included header.
};

}  // namespace engine
