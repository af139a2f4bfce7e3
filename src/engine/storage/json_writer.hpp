#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Writes compact JSON in the order given: `json.BeginObject().Key("x").Int(3).EndObject()`.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view name);

  JsonWriter& Int(int value);
  /// The shortest text that reads back to the same value. JSON has no NaN or infinity: they
  /// are written as 0.
  JsonWriter& Float(float value);
  JsonWriter& Bool(bool value);
  /// Bytes that are not UTF-8 become replacement characters, so the text always reads back.
  JsonWriter& String(std::string_view value);

  /// Hands the text over and starts afresh.
  std::string Take();

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  JsonWriter& Value(std::string_view text);

  std::string text_;
  bool afterValue_ = false;
};

}  // namespace engine
