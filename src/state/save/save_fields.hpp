#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/data_value.hpp"
#include "engine/storage/json_writer.hpp"
#include "state/ground/block_type.hpp"
#include "state/ground/ground_array.hpp"

namespace game {

/// Takes the list of a record's saved fields and either writes them as a JSON object or reads them
/// from one, so that the two directions cannot drift apart. A field that the text lacks keeps its
/// default, and a member that is not listed is ignored.
///
/// A record lists its fields in `ListFields(SaveFields&)`, or, where it should know nothing of
/// saving, in a free `ListFields(SaveFields&, Record&)`.
class SaveFields {
 public:
  explicit SaveFields(JsonWriter& json) : json_(&json) {}
  explicit SaveFields(const DataValue& object) : object_(&object) {}

  template <class T>
  void Add(std::string_view name, T& value) {
    if (json_) {
      Write(json_->Key(name), value);
    } else if (const std::optional<DataValue> member = object_->Member(name)) {
      Read(*member, value);
    }
  }

  /// For a field that has no usable default.
  template <class T>
  void AddRequired(std::string_view name, T& value) {
    if (json_) {
      Write(json_->Key(name), value);
    } else {
      Read((*object_)[name], value);
    }
  }

  template <class T>
  static void Write(JsonWriter& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
      json.Int(static_cast<int>(value));
    } else if constexpr (requires { value.begin(); }) {
      json.BeginArray();
      for (auto& item : value) Write(json, item);
      json.EndArray();
    } else {
      SaveFields fields(json.BeginObject());
      fields.List(value);
      json.EndObject();
    }
  }

  template <class T>
  static void Read(const DataValue& source, T& value) {
    if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(source.Int());
    } else {
      source.Require(source.IsObject(), "expected an object");
      SaveFields(source).List(value);
    }
  }

 private:
  template <class T>
  void List(T& record) {
    if constexpr (requires { record.ListFields(*this); }) {
      record.ListFields(*this);
    } else {
      ListFields(*this, record);
    }
  }
  void List(Cell& cell);

  static void Write(JsonWriter& json, int& value) { json.Int(value); }
  static void Write(JsonWriter& json, float& value) { json.Float(value); }
  static void Write(JsonWriter& json, bool& value) { json.Bool(value); }
  static void Write(JsonWriter& json, std::string& value) { json.String(value); }
  static void Write(JsonWriter& json, std::vector<bool>& values);
  static void Write(JsonWriter& json, GroundArray<ShadowType>& grid);

  /// A missing record is written as one of default values; null is never written.
  template <class T>
  static void Write(JsonWriter& json, std::shared_ptr<T>& record) {
    Write(json, *(record ? record : std::make_shared<T>()));
  }

  static void Read(const DataValue& source, int& value) { value = source.Int(); }
  static void Read(const DataValue& source, float& value) { value = source.Float(); }
  static void Read(const DataValue& source, bool& value) { value = source.Bool(); }
  static void Read(const DataValue& source, std::string& value) { value = source.String(); }
  static void Read(const DataValue& source, std::vector<int>& values) { values = source.Ints(); }
  static void Read(const DataValue& source, std::vector<bool>& values) { values = source.Bools(); }
  static void Read(const DataValue& source, GroundArray<ShadowType>& grid);

  template <class T>
  static void Read(const DataValue& source, std::shared_ptr<T>& record) {
    record = std::make_shared<T>();
    Read(source, *record);
  }

  template <class T>
  static void Read(const DataValue& source, std::vector<T>& values) {
    values.clear();
    for (const DataValue& item : source.Items()) Read(item, values.emplace_back());
  }

  /// Where an older version saved fewer entries, the rest keep their defaults.
  template <class T, size_t Length>
  static void Read(const DataValue& source, std::array<T, Length>& values) {
    const int count = std::min(source.Size(), static_cast<int>(Length));
    for (int i = 0; i < count; ++i) Read(source[i], values[i]);
  }

  JsonWriter* json_ = nullptr;
  const DataValue* object_ = nullptr;
};

}  // namespace game
