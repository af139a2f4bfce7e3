#include "engine/storage/json_fault.hpp"

#include <gtest/gtest.h>

#include "engine/storage/data_value.hpp"

namespace engine {
namespace {

bool IsRefused(std::string_view text) {
  try {
    DataValue::Parse(text, "t.json");
    return false;
  } catch (const DataError&) {
    return true;
  }
}

std::string Nested(std::string_view open, int times, std::string_view inside,
                   std::string_view close) {
  std::string text;
  for (int i = 0; i < times; ++i) text += open;
  text += inside;
  for (int i = 0; i < times; ++i) text += close;
  return text;
}

/// A fault found in a text that parses would point a refused one at the wrong place; a refused
/// text with none would go without a place at all.
void ExpectAgreement(std::string_view text) {
  EXPECT_EQ(FindJsonFault(text).has_value(), IsRefused(text))
      << testing::PrintToString(std::string(text.substr(0, 60)));
}

TEST(JsonFault, IsFoundInJustTheTextsThatTheParserRefuses) {
  const std::string edges[] = {
      // Only objects and arrays that hold something count towards the parser's depth.
      Nested("[", 1023, "1", "]"),
      Nested("[", 1024, "1", "]"),
      Nested("[", 1024, "", "]"),
      Nested("[", 1025, "", "]"),
      Nested("{\"a\":", 1023, "1", "}"),
      Nested("[", 1023, "{}", "]"),
      Nested("[", 1023, "{\"a\":1}", "]"),
      // The edges of a double, and whole numbers too wide for 64 bits.
      "[1e308,-1.7976931348623157e308,1e-400,0e999,1e-99999999999]",
      "[1.8e308]",
      "[1e99999999999999999999]",
      "[17976931348623157" + std::string(292, '0') + "]",
      "[17976931348623159" + std::string(292, '0') + "]",
      "[0." + std::string(400, '0') + "1e400]",
      "[-01]",
      "[1.]",
      "[-]",
      // Escapes, and the halves of a character beyond the basic plane.
      R"(["\ud834\udd1e\u00e9\/\b\f\n\r\t\\\""])",
      R"(["\ud834"])",
      R"(["\udd1e"])",
      R"(["\ud834\u0041"])",
      R"(["\u12G4"])",
      // UTF-8: what is one character, and what is not.
      "[\"\x7f\xf4\x8f\xbf\xbf\xed\x9f\xbf\"]",
      "[\"\xc0\x80\"]",
      "[\"\xed\xa0\x80\"]",
      "[\"\xf4\x90\x80\x80\"]",
      "[\"\xe5\x9c\"]",
      "[1]\xff",
      "[\"\x01\"]",
      " \t\r\n",
      "1 ",
      "[1]\x0b",
  };
  for (const std::string& text : edges) ExpectAgreement(text);

  // Each text one edit away from a small record, which holds every kind of value.
  const std::string record =
      "{\"name\":\"Mi\\\"a \xe5\x9c\x9f\",\"ores\":[1,-2.5e3,0,true,false,null],\n"
      "\"bag\":{\"box\":[{}],\"gold\":18446744073709551616}}";
  const std::string_view marks = "\"\\,:{}[]0-.e+u tn\n\x01\x80\xe5x";
  ExpectAgreement(record);
  for (size_t at = 0; at < record.size(); ++at) {
    ExpectAgreement(record.substr(0, at));
    ExpectAgreement(std::string(record).erase(at, 1));
    for (const char mark : marks) {
      ExpectAgreement(std::string(record).insert(at, 1, mark));
      std::string changed = record;
      changed[at] = mark;
      ExpectAgreement(changed);
    }
  }
}

}  // namespace
}  // namespace engine
