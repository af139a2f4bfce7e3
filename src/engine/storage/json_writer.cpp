/*
 * Builds JSON by appending to one string, with a flag that tells whether the next value needs a
 * comma before it. Each value and opening bracket goes through Value, which writes that comma and
 * sets the flag; Open and Key clear it again. Close sets it, so a finished object counts as a
 * value of whatever holds it. Nothing checks the order of calls: the caller must pair the brackets
 * and follow each key with one value.
 */
#include "engine/storage/json_writer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

bool IsPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

}  // namespace

JsonWriter& JsonWriter::BeginObject() { return Open('{'); }

JsonWriter& JsonWriter::EndObject() { return Close('}'); }

JsonWriter& JsonWriter::BeginArray() { return Open('['); }

JsonWriter& JsonWriter::EndArray() { return Close(']'); }

JsonWriter& JsonWriter::Key(std::string_view name) {
  String(name);
  text_ += ':';
  afterValue_ = false;
  return *this;
}

JsonWriter& JsonWriter::Int(int value) {
  const fmt::format_int digits(value);
  return Value({digits.data(), digits.size()});
}

JsonWriter& JsonWriter::Float(float value) {
  return Value(fmt::format("{}", std::isfinite(value) ? value : 0.0f));
}

JsonWriter& JsonWriter::Bool(bool value) { return Value(value ? "true" : "false"); }

JsonWriter& JsonWriter::String(std::string_view value) {
  if (!IsPlainAscii(value)) {
    return Value(
        nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  // Only the opening quote goes through Value, which puts any comma before it; the rest is
  // appended directly, as it needs no escapes.
  Value("\"");
  text_ += value;
  text_ += '"';
  return *this;
}

std::string JsonWriter::Take() {
  afterValue_ = false;
  return std::exchange(text_, {});
}

JsonWriter& JsonWriter::Open(char bracket) {
  Value({&bracket, 1});
  afterValue_ = false;
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  text_ += bracket;
  afterValue_ = true;
  return *this;
}

JsonWriter& JsonWriter::Value(std::string_view text) {
  if (afterValue_) text_ += ',';
  text_ += text;
  afterValue_ = true;
  return *this;
}

}  // namespace engine
