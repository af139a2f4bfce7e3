#include "state/save/save_data_converter.hpp"

#include <fmt/format.h>

#include <charconv>
#include <future>
#include <thread>

#include "state/save/save_data_bag.hpp"
#include "state/save/save_data_ground.hpp"
#include "state/save/save_fields.hpp"

namespace game {
namespace {

constexpr char kSeparator = ',';

// The cases' text as the writer lays it out: one member, a list of records side by side.
constexpr std::string_view kCasesHead = R"({"GimloCaseInfoList":[)";
constexpr std::string_view kCasesTail = "]}";
constexpr std::string_view kBetweenCases = "},{";
/// A shorter text is read whole: a thread costs more than it saves.
constexpr size_t kBytesInAPart = size_t{1} << 20;
constexpr size_t kMostParts = 4;

/// The cases' list cut in about even parts between two records: a cut that falls inside a text
/// leaves a part that does not parse.
std::vector<std::string_view> CutCases(std::string_view text) {
  if (!text.starts_with(kCasesHead) || !text.ends_with(kCasesTail)) return {};
  const std::string_view list =
      text.substr(kCasesHead.size(), text.size() - kCasesHead.size() - kCasesTail.size());
  const size_t cores = std::max<size_t>(std::thread::hardware_concurrency(), 1);
  const size_t parts = std::min({list.size() / kBytesInAPart, kMostParts, cores});
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t part = 1; part < parts; ++part) {
    const size_t cut = list.find(kBetweenCases, std::max(start, list.size() * part / parts));
    if (cut == std::string_view::npos) break;
    pieces.push_back(list.substr(start, cut + 1 - start));
    start = cut + 2;
  }
  if (pieces.empty()) return {};
  pieces.push_back(list.substr(start));
  return pieces;
}

/// Reads one part as a text of its own, laid out as the whole: true if it is a JSON object of that
/// one member, its list spanning the whole part.
bool ReadCasesPart(std::string_view piece, SaveDataBagGimloCase& part) {
  try {
    std::string text;
    text.reserve(kCasesHead.size() + piece.size() + kCasesTail.size());
    text.append(kCasesHead).append(piece).append(kCasesTail);
    const DataValue root = DataValue::Parse(text, SaveDataBagGimloCase::kName);
    if (!root.IsObject() || root.MemberCount() != 1) return false;
    SaveFields::Read(root, part);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

/// A full bag holds 30,000 cases, too many to parse and read on one thread at start. The whole
/// text is valid JSON exactly when every part is, and then it gives the same list; else this gives
/// false, and the reader in order tells the fault as it always does.
bool ReadCasesInParts(std::string_view text, SaveDataBagGimloCase& bag) {
  const std::vector<std::string_view> pieces = CutCases(text);
  if (pieces.empty()) return false;
  std::vector<SaveDataBagGimloCase> parts(pieces.size());
  std::vector<std::future<bool>> others;
  for (size_t i = 1; i < pieces.size(); ++i) {
    // Where no thread can be had, the part is read on this one.
    others.push_back(std::async(std::launch::async | std::launch::deferred, ReadCasesPart,
                                pieces[i], std::ref(parts[i])));
  }
  bool whole = ReadCasesPart(pieces[0], parts[0]);
  for (std::future<bool>& other : others) whole &= other.get();
  if (!whole) return false;
  auto& cases = bag.GimloCaseInfoList;
  cases.clear();
  for (SaveDataBagGimloCase& part : parts) {
    cases.insert(cases.end(), std::make_move_iterator(part.GimloCaseInfoList.begin()),
                 std::make_move_iterator(part.GimloCaseInfoList.end()));
  }
  return true;
}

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
  } else if (auto* cases = dynamic_cast<SaveDataBagGimloCase*>(&newObject);
             !cases || !ReadCasesInParts(text, *cases)) {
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
