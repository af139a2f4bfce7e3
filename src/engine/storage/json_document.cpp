#include "engine/storage/json_document.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/storage/data_value.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Enough for the densest of our files, so that the list is not moved as it grows.
constexpr size_t kLettersPerValue = 3;

}  // namespace

/// Takes the parser's calls. The children of the open arrays and objects wait on a stack, so that
/// each parent's end up side by side in the document.
class JsonDocument::Builder final : public Json::json_sax_t {
 public:
  Builder(JsonDocument& document, std::string_view sourceName)
      : document_(document), sourceName_(sourceName) {}

  const Value& Root() const { return waiting_.front(); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add({.kind = Kind::Bool, .integer = value}); }
  bool number_integer(int64_t value) override { return AddWhole(value); }
  bool number_unsigned(uint64_t value) override { return AddWhole(value); }
  bool number_float(double value, const std::string&) override {
    return Add({.kind = Kind::Real, .real = value});
  }
  bool string(std::string& text) override {
    const size_t first = document_.strings_.size();
    document_.strings_ += text;
    return Add({.kind = Kind::String, .size = static_cast<uint32_t>(text.size()), .first = first});
  }
  bool key(std::string& text) override { return string(text); }
  bool binary(Json::binary_t&) override { return false; }

  bool start_object(size_t) override { return Open(); }
  bool end_object() override { return Close(Kind::Object); }
  bool start_array(size_t) override { return Open(); }
  bool end_array() override { return Close(Kind::Array); }

  bool parse_error(size_t, const std::string&, const Json::exception& error) override {
    // The parser goes on to quote the text, which may hold a secret and must stay out of the log.
    const std::string_view problem = error.what();
    throw DataError(
        fmt::format("{}: {}", sourceName_, problem.substr(0, problem.find("; last read"))));
  }

 private:
  bool Add(const Value& value) {
    waiting_.push_back(value);
    return true;
  }

  bool AddWhole(auto value) {
    if (std::in_range<int>(value))
      return Add({.kind = Kind::Int, .integer = static_cast<int>(value)});
    return Add({.kind = Kind::Real, .real = static_cast<double>(value)});
  }

  bool Open() {
    starts_.push_back(waiting_.size());
    return true;
  }

  bool Close(Kind kind) {
    std::vector<Value>& values = document_.values_;
    const size_t first = values.size();
    values.insert(values.end(), waiting_.begin() + starts_.back(), waiting_.end());
    waiting_.resize(starts_.back());
    starts_.pop_back();
    return Add(
        {.kind = kind, .size = static_cast<uint32_t>(values.size() - first), .first = first});
  }

  JsonDocument& document_;
  std::string_view sourceName_;
  std::vector<Value> waiting_;
  std::vector<size_t> starts_;
};

JsonDocument::JsonDocument(std::string_view text, std::string_view sourceName) {
  values_.reserve(text.size() / kLettersPerValue);
  Builder builder(*this, sourceName);
  Json::sax_parse(text, &builder);
  values_.push_back(builder.Root());
}

const JsonDocument::Value* JsonDocument::Find(const Value& object, std::string_view key) const {
  const Value* children = values_.data() + object.first;
  for (size_t end = object.size; end > 0; end -= 2) {
    if (Text(children[end - 2]) == key) return &children[end - 1];
  }
  return nullptr;
}

}  // namespace engine
