/*
 * Supplies the values behind placeholders such as stat.Luck or enchant.9 in localised texts.
 * Registration puts groups under global names; a group takes the part after the dot as its key and
 * returns a variable, which builds its words when it is resolved. A key that fits nothing gives a
 * marker text instead of an error. EnchantVar and EnchantListVar hold enchants that change while a
 * text is on show.
 */
#include "core/text/text_variables.hpp"

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <optional>

#include "core/data/enchant/enchant_data.hpp"
#include "core/util/enum_method.hpp"

namespace game {
namespace {

using Variable = std::shared_ptr<TextVariable>;

Variable Fixed(std::string text) { return std::make_shared<StringVariable>(std::move(text)); }

std::optional<int> ParseInt(std::string_view key) {
  int number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  // The whole key must be a number: 12 is read, but 12a, an empty key and a number too large for
  // int are not.
  if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return number;
}

template <class Var>
class StatGroup final : public VariableGroup {
 public:
  Variable Member(std::string_view key) const override {
    const auto stat = EnumMethod::Parse<DataStatsClass::Stats>(key);
    // A misspelt key such as Lucky ends up in the marker as noStats_Lucky.
    return stat ? std::make_shared<Var>(*stat) : Fixed(fmt::format("<noStats_{}>", key));
  }
};

using StatsVariable = StatGroup<StatVar>;
using StatsFrontIconVariable = StatGroup<StatFrontIconVar>;
using StatsUnitVariable = StatGroup<BasicStatVar<DataStatsClass::GetStatsUnit>>;

// Level and underline are fixed per type, so one template serves the three enchant names.
template <int Level, bool Underline>
class EnchantGroup final : public VariableGroup {
 public:
  Variable Member(std::string_view key) const override {
    // An unreadable key becomes -1 and is caught by the same range check as a wrong id; with 40
    // enchants, 0 to 39 pass.
    const int id = ParseInt(key).value_or(-1);
    if (id < 0 || id >= EnchantDataList::Entity().DataSum())
      return Fixed(fmt::format("<noEncha_{}>", key));
    return std::make_shared<EnchantVar>(id, Level, Underline);
  }
};

using EnchantVariable = EnchantGroup<0, true>;
using EnchantNUVariable = EnchantGroup<0, false>;
using EnchantPlusPlusVariable = EnchantGroup<EnchantData::kLevelCount, true>;

class SpaceVariable final : public VariableGroup {
 public:
  Variable Member(std::string_view key) const override {
    const auto count = ParseInt(key);
    // A negative count gives no blanks; only a key that is not a number gives the error text.
    return Fixed(count ? "<nobr>" + std::string(std::max(0, *count), ' ') + "</nobr>"
                       : "<spaceError>");
  }
};

}  // namespace

void RegisterTextVariables() {
  // This name is registered first and stands for the whole set on a second call.
  if (GlobalVariables::Find("stat")) return;
  GlobalVariables::Register("stat", std::make_shared<StatsVariable>());
  GlobalVariables::Register("statIcon", std::make_shared<StatsFrontIconVariable>());
  GlobalVariables::Register("statUnit", std::make_shared<StatsUnitVariable>());
  GlobalVariables::Register("enchant", std::make_shared<EnchantVariable>());
  GlobalVariables::Register("enchantPlain", std::make_shared<EnchantNUVariable>());
  GlobalVariables::Register("enchantMax", std::make_shared<EnchantPlusPlusVariable>());
  GlobalVariables::Register("space", std::make_shared<SpaceVariable>());
}

void EnchantVar::Set(int index, int enchantLevel) {
  Index = index;
  EnchantLevel = enchantLevel;
  // Comes after both fields are written, so a label that resolves at once sees the new pair.
  NotifyChanged();
}

std::string EnchantVar::Resolve() const {
  if (Index < 0) return LocalizationMethod::GetEmptyStr();
  return EnchantStats(Index, EnchantLevel).GetEnchantName(HaveUnderline);
}

void EnchantListVar::SetEmpty() {
  // The two lists are paired by index and have to be emptied together.
  enchaIDList.clear();
  enchaLvList.clear();
  NotifyChanged();
}

std::string EnchantListVar::Resolve() const {
  if (enchaIDList.empty()) return LocalizationMethod::GetEmptyStr();
  std::string text;
  for (size_t i = 0; i < enchaIDList.size(); ++i) {
    if (i > 0) text += betweenStr;
    // Three enchants get two separators. A level list shorter than the id list makes at() throw.
    text += EnchantStats(enchaIDList[i], enchaLvList.at(i)).GetEnchantName(true);
  }
  return text;
}

}  // namespace game
