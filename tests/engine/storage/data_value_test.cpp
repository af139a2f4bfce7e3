/*
 * Pins down how JSON text becomes typed values and what a caller is told when it does not. Parse
 * takes a text and a name for it, that name opens the messages checked here, and a value reached
 * by key or index remembers its path from the root. There are two stages of refusal: a malformed
 * text fails in Parse with a line and column, while a missing field or a wrong type fails only
 * when it is read, with the path. The last test closes the circle by reading back what JsonWriter
 * wrote.
 */
#include "engine/storage/data_value.hpp"

#include <gmock/gmock.h>

#include "engine/storage/assets.hpp"
#include "engine/storage/json_writer.hpp"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(DataValue, ErrorsNameTheFileTheRecordAndTheField) {
  // The root is a temporary that is gone after this statement, so the list has to stay readable,
  // path included, without it.
  const auto list = DataValue::Parse(
      R"({"list":[{},{"price":1.5,"big":2147483648,"side":"Up","sizes":[1,"2"]}]})",
      "t.json")["list"];
  // Each read sits in a lambda, so that it throws inside the matcher and not while the table is
  // built. The "big" case shows that IntOr falls back only for an absent field: 2147483648 is
  // there, but is one more than an int holds, so it throws.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { list[1]["price"].Int(); }, "t.json: list[1].price: expected a whole number"},
      {[&] { list[1].IntOr("big", 0); }, "t.json: list[1].big: expected a whole number"},
      {[&] { list[1]["sizes"].Ints(); }, "t.json: list[1].sizes[1]: expected a whole number"},
      {[&] { list[0]["price"]; }, "t.json: list[0]: the field \"price\" is missing"},
      {[&] { list[2]; }, "t.json: list: there is no item 2"},
      {[&] { list[1]["side"].Enum<int>({"Left", "Right"}); },
       "t.json: list[1].side: \"Up\" is not one of Left, Right"},
  };
  for (const auto& [read, message] : cases)
    EXPECT_THAT(read, ThrowsMessage<DataError>(StrEq(message)));

  // A text that cannot be parsed is a DataError, but a file that cannot be loaded is an
  // AssetError; callers that catch only one of them miss the other.
  EXPECT_THAT([] { DataValue::Parse("{", "t.json"); },
              ThrowsMessage<DataError>(HasSubstr("t.json")));
  EXPECT_THAT([] { DataValue::Load("data/none.json"); },
              ThrowsMessage<AssetError>(HasSubstr("data/none.json")));
}

TEST(DataValue, ABrokenTextIsNotQuotedInTheError) {
  // Minus 1 followed by 400 zeros is far past the largest double, about 1.8e308. The fault is
  // placed at column 2, where the number starts, after the bracket.
  const std::string beyondADouble = "[-1" + std::string(400, '0') + "]";
  // The word "opensesame" stands for a secret that must not leak into a log. In the third case one
  // byte order mark is skipped without taking up a column, so the second one is the fault at
  // column 1. In the fourth the 20 digits fill columns 2 to 21 and are accepted, although they
  // exceed 64 bits; the bare word at column 23 is what fails.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"token":"opensesame)", "line 1, column 10: a string that is never closed"},
      {R"({"token":"opensesame"} opensesame)", "line 1, column 24: more text follows"},
      {"\xef\xbb\xbf\xef\xbb\xbf{}", "line 1, column 1: expected a value"},
      {"[18446744073709551616,opensesame]", "line 1, column 23: expected a value"},
      {beyondADouble, "line 1, column 2: a number too large"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT([&] { DataValue::Parse(text, "t.json"); },
                ThrowsMessage<DataError>(testing::AllOf(
                    HasSubstr(fmt::format("t.json: the text is not JSON: {}", fault)),
                    testing::Not(HasSubstr("opensesame")))));
  }
}

TEST(DataValue, ARefusedTextIsToldByTheLineAndColumnOfItsFirstFault) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"{\n  gold: 7\n}", "line 2, column 3: expected a member name in double quotes"},
      {"{\"gold\":7,}", "line 1, column 11: expected a member name in double quotes, not '}'"},
      {"{\"gold\" 7}", "line 1, column 9: expected ':' after the member name"},
      {"[1, 2\n 3]", "line 2, column 2: expected ',' or ']' after an item"},
      {"{\"name\": \"Mia}", "line 1, column 10: a string that is never closed"},
      {"{\"name\": \"Mia\n}", "line 1, column 14: a line break inside a string"},
      {"{\"bag\": [1, 2],\n \"gold\": 7\n",
       "line 3, column 1: the text ends before the object that opens at line 1, column 1 is "
       "closed"},
      {"{\"gold\": 7}\n{\"gold\": 8}", "line 2, column 1: more text follows the end of the value"},
      {"{\n \"gold\": 7,\n \"silver\": 1.5.2\n}", "line 3, column 12: a malformed number"},
      {"{\r\n \"gold\": 7,\r \"silver\": 1.5.2\r\n}", "line 3, column 12: a malformed number"},
      {"[\"\\q\"]", "line 1, column 3: an unknown escape after a backslash"},
      // Columns count characters, not bytes.
      {"[\"土\", nul]", "line 1, column 7: expected true, false or null"},
      {"", "line 1, column 1: the text is empty"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT(
        [&] { DataValue::Parse(text, "t.json"); },
        ThrowsMessage<DataError>(StrEq(fmt::format("t.json: the text is not JSON: {}", fault))));
  }
}

TEST(DataValue, AByteOrderMarkBeforeTheTextIsPassedOver) {
  // These three bytes are the UTF-8 byte order mark, which some editors put before a text.
  EXPECT_EQ(DataValue::Parse("\xef\xbb\xbf{\"gold\":7}", "t.json")["gold"].Int(), 7);
}

TEST(DataValue, NumbersKeepTheirKind) {
  // 1e308 written out fits a double but not a float, whose limit is about 3.4e38. So item 10
  // counts as a number, yet Float must refuse it.
  const std::string withinADouble = "1" + std::string(308, '0');
  const auto numbers = DataValue::Parse(
      R"([-2147483648,2147483647,2147483648,9223372036854775808,1.0,-0,1e2,18446744073709551616,)"
      R"(-9223372036854775809,"\"18446744073709551616",)" +
          withinADouble + "]",
      "t");
  EXPECT_EQ(numbers[0].Int(), -2147483648);
  EXPECT_EQ(numbers[1].Int(), 2147483647);
  // Int goes by how a number is written as well as by its size: 1.0 and 1e2 are refused although
  // their values are whole, while -0 is read as 0.
  for (const int real : {2, 3, 4, 6, 7, 8, 10})
    EXPECT_THROW(numbers[real].Int(), DataError) << real;
  // The large values compared here are powers of two, which a float holds exactly, so plain
  // equality works. Item 8 is one below -2^63 and rounds to it.
  EXPECT_EQ(numbers[2].Float(), 2147483648.0f);
  EXPECT_EQ(numbers[3].Float(), 9223372036854775808.0f);
  EXPECT_EQ(numbers[5].Int(), 0);
  EXPECT_EQ(numbers[6].Float(), 100);
  EXPECT_EQ(numbers[7].Float(), 18446744073709551616.0f);
  EXPECT_EQ(numbers[8].Float(), -9223372036854775808.0f);
  // Digits inside a string stay text, even after an escaped quote and when they are too many for
  // 64 bits.
  EXPECT_EQ(numbers[9].String(), "\"18446744073709551616");
  EXPECT_TRUE(numbers[10].IsNumber());
  EXPECT_THAT([&] { numbers[10].Float(); },
              ThrowsMessage<DataError>(HasSubstr("the number is too large")));
}

TEST(DataValue, SurvivesEndlessNesting) {
  // The throw may come from Parse or from the read after it; what matters is an error that can be
  // caught instead of an exhausted stack.
  const std::string text = std::string(100'000, '[') + std::string(100'000, ']');
  EXPECT_THROW(DataValue::Parse(text, "deep")[0].Int(), DataError);
}

TEST(JsonWriter, WhatItWritesAlwaysReadsBack) {
  // The values are compared exactly, so the writer has to give enough digits for each float to be
  // recovered bit for bit, across very small, very large and whole values.
  const std::vector<float> floats{0.13f, 20, -1e-7f, 3.4e38f, 1e16f, 16777216};
  JsonWriter json;
  json.BeginObject().Key("floats").BeginArray();
  for (const float value : floats) json.Float(value);
  // JSON has no spelling for NaN, so it reads back as 0. The byte \xff is not valid UTF-8 and
  // reads back as the replacement character, which keeps the output parseable.
  json.EndArray().Key("nan").Float(std::nanf("")).Key("name").String("土\"\\\n\xff").EndObject();

  const auto read = DataValue::Parse(json.Take(), "written");
  EXPECT_EQ(read["floats"].Floats(), floats);
  EXPECT_EQ(read["nan"].Float(), 0);
  EXPECT_EQ(read["name"].String(), "土\"\\\n\uFFFD");
}

}  // namespace
}  // namespace engine
