#include "engine/storage/data_value.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/storage/assets.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int kMaxDepth = 64;

const Json& At(const void* node) { return *static_cast<const Json*>(node); }

bool FitsInt(const Json& json) {
  if (json.is_number_unsigned()) return json.get<uint64_t>() <= INT_MAX;
  return json.is_number_integer() && std::in_range<int>(json.get<int64_t>());
}

// A value does not carry its path, which keeps reading cheap; only an error pays for the search.
bool FindPath(const Json& from, const Json* target, std::string& path, int depth) {
  if (&from == target) return true;
  if (!from.is_structured() || depth > kMaxDepth) return false;
  int index = 0;
  for (auto child = from.begin(); child != from.end(); ++child, ++index) {
    if (!FindPath(*child, target, path, depth + 1)) continue;
    path.insert(0, from.is_array() ? fmt::format("[{}]", index) : "." + child.key());
    return true;
  }
  return false;
}

}  // namespace

struct DataValue::Document {
  std::string sourceName;
  Json root;
};

DataValue::DataValue(std::shared_ptr<const Document> document, const void* node)
    : document_(std::move(document)), node_(node) {}

DataValue DataValue::Load(std::string_view assetName) {
  return Parse(Assets::Read(assetName), assetName);
}

DataValue DataValue::Parse(std::string_view text, std::string_view sourceName) {
  auto document = std::make_shared<Document>();
  document->sourceName = sourceName;
  try {
    document->root = Json::parse(text);
  } catch (const Json::exception& error) {
    throw DataError(fmt::format("{}: {}", sourceName, error.what()));
  }
  return {document, &document->root};
}

bool DataValue::IsNull() const { return At(node_).is_null(); }

bool DataValue::IsBool() const { return At(node_).is_boolean(); }

bool DataValue::IsNumber() const { return At(node_).is_number(); }

bool DataValue::IsString() const { return At(node_).is_string(); }

bool DataValue::IsArray() const { return At(node_).is_array(); }

bool DataValue::IsObject() const { return At(node_).is_object(); }

bool DataValue::Has(std::string_view key) const {
  Require(IsObject(), "expected an object");
  const auto member = At(node_).find(key);
  return member != At(node_).end() && !member->is_null();
}

DataValue DataValue::operator[](std::string_view key) const {
  Require(IsObject(), "expected an object");
  const auto member = At(node_).find(key);
  if (member == At(node_).end()) Fail(fmt::format("the field \"{}\" is missing", key));
  return {document_, &*member};
}

std::vector<std::pair<std::string, DataValue>> DataValue::Members() const {
  Require(IsObject(), "expected an object");
  std::vector<std::pair<std::string, DataValue>> members;
  for (const auto& [key, value] : At(node_).get_ref<const Json::object_t&>()) {
    members.emplace_back(key, DataValue(document_, &value));
  }
  return members;
}

void DataValue::ExpectOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    value.Require(std::find(keys.begin(), keys.end(), key) != keys.end(), "unknown field");
  }
}

int DataValue::Size() const {
  Require(IsArray(), "expected an array");
  return static_cast<int>(At(node_).size());
}

DataValue DataValue::operator[](int index) const {
  if (index < 0 || index >= Size()) Fail(fmt::format("there is no item {}", index));
  return {document_, &At(node_)[static_cast<size_t>(index)]};
}

std::vector<DataValue> DataValue::Items() const {
  std::vector<DataValue> items;
  items.reserve(static_cast<size_t>(Size()));
  for (const Json& item : At(node_)) items.push_back({document_, &item});
  return items;
}

int DataValue::Int() const {
  Require(FitsInt(At(node_)), "expected a whole number");
  return At(node_).get<int>();
}

int DataValue::IntIn(int min, int max) const {
  const int value = Int();
  if (value < min || value > max) Fail(fmt::format("{} is outside {} to {}", value, min, max));
  return value;
}

float DataValue::Float() const {
  Require(IsNumber(), "expected a number");
  const float value = At(node_).get<float>();
  Require(std::isfinite(value), "the number is too large");
  return value;
}

bool DataValue::Bool() const {
  Require(IsBool(), "expected true or false");
  return At(node_).get<bool>();
}

std::string DataValue::String() const {
  Require(IsString(), "expected a text");
  return At(node_).get<std::string>();
}

std::vector<int> DataValue::Ints() const {
  std::vector<int> values;
  values.reserve(static_cast<size_t>(Size()));
  for (const Json& item : At(node_)) {
    values.push_back(FitsInt(item) ? item.get<int>() : DataValue(document_, &item).Int());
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
  return static_cast<int>(found - names.begin());
}

int DataValue::IntOr(std::string_view key, int fallback) const {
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
  FindPath(document_->root, &At(node_), path, 0);
  if (path.starts_with('.')) path.erase(0, 1);
  if (!path.empty()) path += ": ";
  throw DataError(fmt::format("{}: {}{}", document_->sourceName, path, problem));
}

void DataValue::Require(bool condition, std::string_view problem) const {
  if (!condition) Fail(problem);
}

}  // namespace engine
