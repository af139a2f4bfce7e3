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
  const auto list = DataValue::Parse(
      R"({"list":[{},{"price":1.5,"big":2147483648,"side":"Up","sizes":[1,"2"]}]})",
      "t.json")["list"];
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

  EXPECT_THAT([] { DataValue::Parse("{", "t.json"); },
              ThrowsMessage<DataError>(HasSubstr("t.json")));
  EXPECT_THAT([] { DataValue::Load("data/none.json"); },
              ThrowsMessage<AssetError>(HasSubstr("data/none.json")));
}

TEST(DataValue, ABrokenTextIsNotQuotedInTheError) {
  const std::string beyondADouble = "[-1" + std::string(400, '0') + "]";
  for (const std::string_view text :
       {R"({"token":"opensesame)", R"({"token":"opensesame"} opensesame)",
        "\xef\xbb\xbf\xef\xbb\xbf{}", "[18446744073709551616,opensesame]", beyondADouble.c_str()}) {
    EXPECT_THAT([&] { DataValue::Parse(text, "t.json"); },
                ThrowsMessage<DataError>(testing::AllOf(HasSubstr("t.json: the text is not JSON"),
                                                        testing::Not(HasSubstr("opensesame")))));
  }
}

TEST(DataValue, AByteOrderMarkBeforeTheTextIsPassedOver) {
  EXPECT_EQ(DataValue::Parse("\xef\xbb\xbf{\"gold\":7}", "t.json")["gold"].Int(), 7);
}

TEST(DataValue, NumbersKeepTheirKind) {
  const std::string withinADouble = "1" + std::string(308, '0');
  const auto numbers = DataValue::Parse(
      R"([-2147483648,2147483647,2147483648,9223372036854775808,1.0,-0,1e2,18446744073709551616,)"
      R"(-9223372036854775809,"\"18446744073709551616",)" +
          withinADouble + "]",
      "t");
  EXPECT_EQ(numbers[0].Int(), -2147483648);
  EXPECT_EQ(numbers[1].Int(), 2147483647);
  for (const int real : {2, 3, 4, 6, 7, 8, 10})
    EXPECT_THROW(numbers[real].Int(), DataError) << real;
  EXPECT_EQ(numbers[2].Float(), 2147483648.0f);
  EXPECT_EQ(numbers[3].Float(), 9223372036854775808.0f);
  EXPECT_EQ(numbers[5].Int(), 0);
  EXPECT_EQ(numbers[6].Float(), 100);
  EXPECT_EQ(numbers[7].Float(), 18446744073709551616.0f);
  EXPECT_EQ(numbers[8].Float(), -9223372036854775808.0f);
  EXPECT_EQ(numbers[9].String(), "\"18446744073709551616");
  EXPECT_TRUE(numbers[10].IsNumber());
  EXPECT_THAT([&] { numbers[10].Float(); },
              ThrowsMessage<DataError>(HasSubstr("the number is too large")));
}

TEST(DataValue, SurvivesEndlessNesting) {
  const std::string text = std::string(100'000, '[') + std::string(100'000, ']');
  EXPECT_THROW(DataValue::Parse(text, "deep")[0].Int(), DataError);
}

TEST(JsonWriter, WhatItWritesAlwaysReadsBack) {
  const std::vector<float> floats{0.13f, 20, -1e-7f, 3.4e38f, 1e16f, 16777216};
  JsonWriter json;
  json.BeginObject().Key("floats").BeginArray();
  for (const float value : floats) json.Float(value);
  json.EndArray().Key("nan").Float(std::nanf("")).Key("name").String("土\"\\\n\xff").EndObject();

  const auto read = DataValue::Parse(json.Take(), "written");
  EXPECT_EQ(read["floats"].Floats(), floats);
  EXPECT_EQ(read["nan"].Float(), 0);
  EXPECT_EQ(read["name"].String(), "土\"\\\n\uFFFD");
}

}  // namespace
}  // namespace engine
