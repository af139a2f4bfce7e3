/*
 * Reads typed values out of a parsed JSON text. Parse builds one shared, constant document, and a
 * value is a pointer to it plus a place in its record, so a member or an item keeps the document
 * alive after the root value is gone. Typed readers check the kind before they read, and a
 * mismatch ends in Fail, which only then searches the document for the path of the value and
 * throws DataError.
 */
#include "engine/storage/data_value.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/storage/assets.hpp"
#include "engine/storage/json_document.hpp"

namespace engine {
namespace {

using Place = JsonDocument::Node;
using Kind = JsonDocument::Kind;

// Bounds the recursion of FindPath. A container deeper than this is not entered, so an error about
// a value inside it carries no path.
constexpr int kMaxDepth = 64;

// A value does not carry its path, which keeps reading cheap; only an error pays for the search.
bool FindPath(const JsonDocument& json, Place from, Place target, std::string& path, int depth) {
  // Places are unique in the record, so this finds the very value, not an equal one elsewhere.
  if (from == target) return true;
  const Kind kind = json.KindOf(from);
  if ((kind != Kind::Array && kind != Kind::Object) || depth > kMaxDepth) return false;
  Place child = JsonDocument::First(from);
  for (uint32_t i = 0, count = json.Count(from); i < count; ++i, child = json.Next(child)) {
    if (kind == Kind::Array) {
      if (!FindPath(json, child, target, path, depth + 1)) continue;
      // The path grows from the inside out as the calls return: for list[3].price, ".price" goes
      // in first, then "[3]" and ".list" in front of it.
      path.insert(0, fmt::format("[{}]", i));
      return true;
    }
    // An object's record alternates keys and values. Stepping past the key also leaves child on
    // the value, from which the loop's Next reaches the following key.
    const Place key = child++;
    if (!FindPath(json, child, target, path, depth + 1)) continue;
    path.insert(0, fmt::format(".{}", json.Text(key)));
    return true;
  }
  return false;
}

}  // namespace

struct DataValue::Document : JsonDocument {
  Document(std::string_view text, std::string_view name)
      : JsonDocument(text, name), sourceName(name) {}

  // A copy, because an error may be raised long after the view given to Parse has gone.
  std::string sourceName;
};

DataValue::DataValue(std::shared_ptr<const Document> document, uint32_t node)
    : document_(std::move(document)), node_(node) {}

DataValue DataValue::Load(std::string_view assetName) {
  return Parse(Assets::Read(assetName), assetName);
}

DataValue DataValue::Parse(std::string_view text, std::string_view sourceName) {
  // The parser keeps its own record of the text and its strings, so the text may go once this
  // returns.
  return {std::make_shared<Document>(text, sourceName), JsonDocument::Root()};
}

bool DataValue::IsNull() const { return document_->KindOf(node_) == Kind::Null; }

bool DataValue::IsBool() const { return document_->KindOf(node_) == Kind::Bool; }

bool DataValue::IsNumber() const {
  const Kind kind = document_->KindOf(node_);
  return kind == Kind::Int || kind == Kind::Real;
}

bool DataValue::IsString() const { return document_->KindOf(node_) == Kind::String; }

bool DataValue::IsArray() const { return document_->KindOf(node_) == Kind::Array; }

bool DataValue::IsObject() const { return document_->KindOf(node_) == Kind::Object; }

bool DataValue::Has(std::string_view key) const {
  Require(IsObject(), "expected an object");
  const std::optional<Place> member = document_->Find(node_, key);
  return member && document_->KindOf(*member) != Kind::Null;
}

std::optional<DataValue> DataValue::Member(std::string_view key) const {
  Require(IsObject(), "expected an object");
  const std::optional<Place> member = document_->Find(node_, key);
  if (!member || document_->KindOf(*member) == Kind::Null) return std::nullopt;
  return DataValue(document_, *member);
}

DataValue DataValue::operator[](std::string_view key) const {
  Require(IsObject(), "expected an object");
  const std::optional<Place> member = document_->Find(node_, key);
  if (!member) Fail(fmt::format("the field \"{}\" is missing", key));
  // A null member counts as present here, unlike in Has and Member.
  return {document_, *member};
}

std::vector<std::pair<std::string, DataValue>> DataValue::Members() const {
  Require(IsObject(), "expected an object");
  std::map<std::string_view, Place> sorted;
  Place key = JsonDocument::First(node_);
  // Next is asked of the value at key + 1, because a nested array or object has to be skipped
  // whole; asked of the key, it would stop at the value.
  for (uint32_t i = document_->Count(node_); i > 0; --i, key = document_->Next(key + 1)) {
    // Assigning lets the last of several equal names win, as Find does: {"a": 1, "a": 2} gives one
    // member, 2.
    sorted[document_->Text(key)] = key + 1;
  }
  std::vector<std::pair<std::string, DataValue>> members;
  for (const auto& [name, value] : sorted) members.emplace_back(name, DataValue(document_, value));
  return members;
}

int DataValue::MemberCount() const {
  Require(IsObject(), "expected an object");
  return static_cast<int>(document_->Count(node_));
}

void DataValue::ExpectOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    // Failing on the member's value, not on this object, puts the unknown name into the path.
    value.Require(std::find(keys.begin(), keys.end(), key) != keys.end(), "unknown field");
  }
}

int DataValue::Size() const {
  Require(IsArray(), "expected an array");
  return static_cast<int>(document_->Count(node_));
}

DataValue DataValue::operator[](int index) const {
  if (index < 0 || index >= Size()) Fail(fmt::format("there is no item {}", index));
  // Items take up differing room in the record, so an index is reached by walking from the first.
  // Items and Ints visit the whole array in one pass instead.
  Place item = JsonDocument::First(node_);
  for (int i = 0; i < index; ++i) item = document_->Next(item);
  return {document_, item};
}

std::vector<DataValue> DataValue::Items() const {
  const int count = Size();
  std::vector<DataValue> items;
  items.reserve(static_cast<size_t>(count));
  Place item = JsonDocument::First(node_);
  for (int i = 0; i < count; ++i, item = document_->Next(item)) {
    items.push_back({document_, item});
  }
  return items;
}

int DataValue::Int() const {
  // Kind::Int already implies that the number fits an int: 3.0 and 2147483648 are both Real and
  // are refused here.
  Require(document_->KindOf(node_) == Kind::Int, "expected a whole number");
  return document_->Integer(node_);
}

int DataValue::IntIn(int min, int max) const {
  const int value = Int();
  // Tested here and not through Require, whose message would be formatted even for a good value.
  if (value < min || value > max) Fail(fmt::format("{} is outside {} to {}", value, min, max));
  return value;
}

float DataValue::Float() const {
  Require(IsNumber(), "expected a number");
  const auto value = static_cast<float>(
      document_->KindOf(node_) == Kind::Int ? document_->Integer(node_) : document_->Real(node_));
  // A real beyond the range of float, such as 1e39, becomes infinite in the cast.
  Require(std::isfinite(value), "the number is too large");
  return value;
}

bool DataValue::Bool() const {
  Require(IsBool(), "expected true or false");
  return document_->Integer(node_) != 0;
}

std::string DataValue::String() const {
  Require(IsString(), "expected a text");
  return std::string(document_->Text(node_));
}

std::vector<int> DataValue::Ints() const {
  const int count = Size();
  std::vector<int> values;
  values.reserve(static_cast<size_t>(count));
  Place item = JsonDocument::First(node_);
  for (int i = 0; i < count; ++i, item = document_->Next(item)) {
    // A whole number is read straight from the document, which spares a shared pointer copy for
    // each item. Only for another kind is a DataValue made, so that its Int throws with the item's
    // path.
    values.push_back(document_->KindOf(item) == Kind::Int ? document_->Integer(item)
                                                          : DataValue(document_, item).Int());
  }
  return values;
}

std::vector<float> DataValue::Floats() const { return List(&DataValue::Float); }

std::vector<bool> DataValue::Bools() const { return List(&DataValue::Bool); }

std::vector<std::string> DataValue::Strings() const { return List(&DataValue::String); }

int DataValue::IndexIn(std::span<const std::string_view> names) const {
  const std::string name = String();
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) {
    Fail(fmt::format("\"{}\" is not one of {}", name, fmt::join(names, ", ")));
  }
  // Enum casts this position, so the names must follow the order of the enumerators, counted from
  // 0: "Right" in {"Left", "Right"} gives 1.
  return static_cast<int>(found - names.begin());
}

int DataValue::IntOr(std::string_view key, int fallback) const {
  // A null member takes the fallback too, since Has is false for it. The three readers below do
  // the same.
  return Has(key) ? (*this)[key].Int() : fallback;
}

float DataValue::FloatOr(std::string_view key, float fallback) const {
  return Has(key) ? (*this)[key].Float() : fallback;
}

bool DataValue::BoolOr(std::string_view key, bool fallback) const {
  return Has(key) ? (*this)[key].Bool() : fallback;
}

std::string DataValue::StringOr(std::string_view key, std::string_view fallback) const {
  return Has(key) ? (*this)[key].String() : std::string(fallback);
}

void DataValue::Fail(std::string_view problem) const {
  std::string path;
  // The result needs no check: if the search gives up, the path stays empty and the message holds
  // just the source name and the problem, as it does for the root.
  FindPath(*document_, JsonDocument::Root(), node_, path, 0);
  if (path.starts_with('.')) path.erase(0, 1);
  if (!path.empty()) path += ": ";
  throw DataError(fmt::format("{}: {}{}", document_->sourceName, path, problem));
}

void DataValue::Require(bool condition, std::string_view problem) const {
  if (!condition) Fail(problem);
}

}  // namespace engine
