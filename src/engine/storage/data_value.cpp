#include "engine/storage/data_value.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/storage/assets.hpp"
#include "engine/storage/json_document.hpp"

namespace engine {
namespace {

using Value = JsonDocument::Value;
using Kind = JsonDocument::Kind;

constexpr int kMaxDepth = 64;

const Value& At(const void* node) { return *static_cast<const Value*>(node); }

// A value does not carry its path, which keeps reading cheap; only an error pays for the search.
bool FindPath(const JsonDocument& json, const Value& from, const Value* target, std::string& path,
              int depth) {
  if (&from == target) return true;
  const bool isArray = from.kind == Kind::Array;
  if ((!isArray && from.kind != Kind::Object) || depth > kMaxDepth) return false;
  const auto children = json.Children(from);
  for (size_t i = 0; i < children.size(); ++i) {
    if (!FindPath(json, children[i], target, path, depth + 1)) continue;
    path.insert(0,
                isArray ? fmt::format("[{}]", i) : fmt::format(".{}", json.Text(children[i - 1])));
    return true;
  }
  return false;
}

}  // namespace

struct DataValue::Document : JsonDocument {
  Document(std::string_view text, std::string_view name)
      : JsonDocument(text, name), sourceName(name) {}

  std::string sourceName;
};

DataValue::DataValue(std::shared_ptr<const Document> document, const void* node)
    : document_(std::move(document)), node_(node) {}

DataValue DataValue::Load(std::string_view assetName) {
  return Parse(Assets::Read(assetName), assetName);
}

DataValue DataValue::Parse(std::string_view text, std::string_view sourceName) {
  const auto document = std::make_shared<Document>(text, sourceName);
  return {document, &document->Root()};
}

bool DataValue::IsNull() const { return At(node_).kind == Kind::Null; }

bool DataValue::IsBool() const { return At(node_).kind == Kind::Bool; }

bool DataValue::IsNumber() const {
  return At(node_).kind == Kind::Int || At(node_).kind == Kind::Real;
}

bool DataValue::IsString() const { return At(node_).kind == Kind::String; }

bool DataValue::IsArray() const { return At(node_).kind == Kind::Array; }

bool DataValue::IsObject() const { return At(node_).kind == Kind::Object; }

bool DataValue::Has(std::string_view key) const {
  Require(IsObject(), "expected an object");
  const Value* member = document_->Find(At(node_), key);
  return member && member->kind != Kind::Null;
}

DataValue DataValue::operator[](std::string_view key) const {
  Require(IsObject(), "expected an object");
  const Value* member = document_->Find(At(node_), key);
  if (!member) Fail(fmt::format("the field \"{}\" is missing", key));
  return {document_, member};
}

std::vector<std::pair<std::string, DataValue>> DataValue::Members() const {
  Require(IsObject(), "expected an object");
  const auto children = document_->Children(At(node_));
  std::map<std::string_view, const Value*> sorted;
  for (size_t i = 0; i < children.size(); i += 2)
    sorted[document_->Text(children[i])] = &children[i + 1];
  std::vector<std::pair<std::string, DataValue>> members;
  for (const auto& [key, value] : sorted) members.emplace_back(key, DataValue(document_, value));
  return members;
}

void DataValue::ExpectOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    value.Require(std::find(keys.begin(), keys.end(), key) != keys.end(), "unknown field");
  }
}

int DataValue::Size() const {
  Require(IsArray(), "expected an array");
  return static_cast<int>(At(node_).size);
}

DataValue DataValue::operator[](int index) const {
  if (index < 0 || index >= Size()) Fail(fmt::format("there is no item {}", index));
  return {document_, &document_->Children(At(node_))[static_cast<size_t>(index)]};
}

std::vector<DataValue> DataValue::Items() const {
  std::vector<DataValue> items;
  items.reserve(static_cast<size_t>(Size()));
  for (const Value& item : document_->Children(At(node_))) items.push_back({document_, &item});
  return items;
}

int DataValue::Int() const {
  Require(At(node_).kind == Kind::Int, "expected a whole number");
  return At(node_).integer;
}

int DataValue::IntIn(int min, int max) const {
  const int value = Int();
  if (value < min || value > max) Fail(fmt::format("{} is outside {} to {}", value, min, max));
  return value;
}

float DataValue::Float() const {
  Require(IsNumber(), "expected a number");
  const Value& number = At(node_);
  const auto value = static_cast<float>(number.kind == Kind::Int ? number.integer : number.real);
  Require(std::isfinite(value), "the number is too large");
  return value;
}

bool DataValue::Bool() const {
  Require(IsBool(), "expected true or false");
  return At(node_).integer != 0;
}

std::string DataValue::String() const {
  Require(IsString(), "expected a text");
  return std::string(document_->Text(At(node_)));
}

std::vector<int> DataValue::Ints() const {
  std::vector<int> values;
  values.reserve(static_cast<size_t>(Size()));
  for (const Value& item : document_->Children(At(node_))) {
    values.push_back(item.kind == Kind::Int ? item.integer : DataValue(document_, &item).Int());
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
  FindPath(*document_, document_->Root(), &At(node_), path, 0);
  if (path.starts_with('.')) path.erase(0, 1);
  if (!path.empty()) path += ": ";
  throw DataError(fmt::format("{}: {}{}", document_->sourceName, path, problem));
}

void DataValue::Require(bool condition, std::string_view problem) const {
  if (!condition) Fail(problem);
}

}  // namespace engine
