#include "state/save/save_data_converter.hpp"

#include <fmt/format.h>

#include <charconv>

#include "state/save/save_data_ground.hpp"
#include "state/save/save_fields.hpp"

namespace game {
namespace {

constexpr char kSeparator = ',';

class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  int Next() {
    if (position_ > text_.size()) throw DataError("The ground text ends before its last cell");
    const size_t end = std::min(text_.find(kSeparator, position_), text_.size());
    const size_t start = std::exchange(position_, end + 1);
    return SaveDataConverter::GroundStrToNum({text_.data() + start, end - start});
  }

 private:
  std::string_view text_;
  size_t position_ = 0;
};

}  // namespace

std::string SaveDataConverter::FromClassToStr(const SaveData& data) {
  if (const auto* ground = dynamic_cast<const SaveDataGroundBlockBase*>(&data)) {
    return BlockClassToStr(*ground);
  }
  JsonWriter json;
  // The list of fields serves reading too, so it is not const; writing changes nothing.
  SaveFields::Write(json, const_cast<SaveData&>(data));
  return json.Take();
}

std::string SaveDataConverter::FromClassToStr(const SaveData* data) {
  if (!data) throw std::logic_error("クラスがnull");
  return FromClassToStr(*data);
}

void SaveDataConverter::ReadInto(std::string_view text, SaveData& newObject,
                                 std::string_view sourceName) {
  if (sourceName.empty()) sourceName = newObject.ClassName();
  if (auto* ground = dynamic_cast<SaveDataGroundBlockBase*>(&newObject)) {
    try {
      ground->blocksInfo = StrToBlocksInfo(text);
    } catch (const DataError& error) {
      throw DataError(fmt::format("{}: {}", sourceName, error.what()));
    }
  } else {
    SaveFields::Read(DataValue::Parse(text, sourceName), newObject);
  }
}

std::string SaveDataConverter::BlockClassToStr(const SaveDataGroundBlockBase& data) {
  std::string text;
  for (const Cell& info : data.blocksInfo.array) {
    for (const int number : {info.x, info.y}) {
      text += GroundNumToStr(number);
      text += kSeparator;
    }
  }
  return text;
}

GroundArray<Cell> SaveDataConverter::StrToBlocksInfo(std::string_view text) {
  GroundArray<Cell> blocksInfo;
  FieldReader fields(text);
  for (Cell& info : blocksInfo.array) {
    info.x = fields.Next();
    info.y = fields.Next();
  }
  return blocksInfo;
}

int SaveDataConverter::GroundStrToNum(std::string_view field) {
  if (field.empty()) return 0;
  int number = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, number);
  if (error != std::errc() || stop != end) {
    throw DataError("The ground text holds a field that is not a whole number");
  }
  return number;
}

std::string SaveDataConverter::GroundNumToStr(int number) {
  return number == 0 ? std::string() : std::to_string(number);
}

}  // namespace game
