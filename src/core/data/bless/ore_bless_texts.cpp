/*
 * Builds the texts players read about a blessing. The methods that take secretWhenLocked check it
 * first and return a placeholder for a locked target, before any name or number is fetched. The
 * detail text takes two passes: Decorated adds the blessing's share to the target's own
 * description with a mark in place of the number, then GetDetailText puts the number in.
 */
#include <fmt/format.h>

#include <cmath>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/util/enum_method.hpp"

namespace game {
namespace {

// Stands for the number until GetDetailText replaces it. The literals in Decorated must spell it
// the same way.
constexpr std::string_view kValueMark = "[value]";

// To a thousandth at most, so that steps which binary cannot hold, such as 0.1, never show as
// 0.30000001.
std::string ValueText(float value) { return fmt::format("{}", std::round(value * 1000) / 1000); }

std::string Green(std::string_view text) {
  return fmt::format(R"(<color=#FFFFFF><material="OreBlessGreen">{}</font></color>)", text);
}

// Puts `addition` after the first `anchor` that a player reads, so never inside a tag; at the end
// when there is none.
std::string InsertAfter(std::string text, std::string_view anchor, const std::string& addition) {
  bool inTag = false;
  for (size_t at = 0; at < text.size(); ++at) {
    // Within "<size=10>10 hits" the anchor "10" is passed over inside the tag and matches after
    // it. The state changes on the bracket itself, so text right behind a closing bracket can
    // match.
    if (text[at] == '<' || text[at] == '>') inTag = text[at] == '<';
    if (!inTag && text.compare(at, anchor.size(), anchor) == 0)
      return text.insert(at + anchor.size(), addition);
  }
  return text + addition;
}

}  // namespace

LocString OreBlessData::GetLocString_Name() const {
  return TableText("BlessNameBase").With("OreName", oreData()->GetLocString_Name());
}

std::string OreBlessData::GetTargetText(bool haveUnderLine, bool secretWhenLocked) const {
  if (IsSecret(secretWhenLocked)) return "???";
  return LinkText(DataID, TargetIsEnchant() ? enchantData->GetEnchantName(1, haveUnderLine, false)
                                            : totemData->GetTotemNameWithSubSize(100, false));
}

LocString OreBlessData::ShortText(std::string_view suffix) const {
  // Other has no shared wording, so the record supplies its own, such as "_Short_Target". The
  // remaining types share a table key built from the type's name and the suffix.
  if (shortTextType == ShortTextType::Other) return OwnText(fmt::format("_Short_{}", suffix));
  return TableText(fmt::format("Short_{}_{}", EnumMethod::Name(shortTextType), suffix));
}

std::string OreBlessData::GetShortText_Target(bool secretWhenLocked) const {
  if (IsSecret(secretWhenLocked)) return "---";
  if (shortTextType == ShortTextType::StatsUp) return DataStatsClass::GetStatsStr(shortTextStats);
  // Must come before the general case, since this type uses the key suffix "TargetBase" and needs
  // the bomb's name filled in.
  if (shortTextType == ShortTextType::BombFusion)
    return ShortText("TargetBase").With("BombName", OwnText("_BombName")).Resolve();
  return ShortText("Target").Resolve();
}

std::string OreBlessData::GetShortText_Value(int lv, bool secretWhenLocked,
                                             bool applyFullSetBonus) const {
  if (IsSecret(secretWhenLocked)) return "--";
  // TriggerEffect and BombFusion get no sign, and shortTextNeedPlusMark counts for Other alone. A
  // StatsUp value of 7.5 shows as "+7.5" followed by its unit.
  const bool plus = shortTextType == ShortTextType::StatsUp ||
                    shortTextType == ShortTextType::LimitCountUp ||
                    (shortTextType == ShortTextType::Other && shortTextNeedPlusMark);
  return fmt::format("{}{}{}", plus ? "+" : "", ValueText(GetValue(lv, applyFullSetBonus)),
                     GetValueUnit());
}

std::string OreBlessData::GetValueUnit() const {
  if (shortTextType == ShortTextType::StatsUp)
    return DataStatsClass::GetStatsUnitMini(shortTextStats);
  return ShortText("ValueUnit").Resolve();
}

std::string OreBlessData::GetDetailText(int lv, bool secretWhenLocked,
                                        bool applyFullSetBonus) const {
  if (IsSecret(secretWhenLocked)) return "????";
  std::string text = Decorated(TargetIsEnchant() ? enchantData->GetEnchantDetailText(false)
                                                 : totemData->GetEffectText());
  const std::string value = ValueText(GetValue(lv, applyFullSetBonus));
  // Replaces every mark, including those that came with the looked-up texts. The search resumes at
  // the inserted number, which contains no mark, so the loop ends.
  for (size_t at = 0; (at = text.find(kValueMark, at)) != std::string::npos;)
    text.replace(at, kValueMark.size(), value);
  return text;
}

std::string OreBlessData::Decorated(std::string text) const {
  const auto lastLine = [&](const char* key, const char* variable, const char* ownSuffix) {
    return text + "\n" + Green(TableText(key).With(variable, OwnText(ownSuffix)).Resolve());
  };
  switch (detailTextType) {
    case DetailTextType::PlusInBrackets:
      // A totem has no level values to look for, so the share goes at the end.
      if (!enchantData) return text + Green(" +[value]");
      // Values 3, 5 and 7 give the anchor "(3/5/7)", and the share lands right behind the bracket.
      // If the description lacks that exact text, InsertAfter appends the share instead.
      return InsertAfter(text, fmt::format("({})", fmt::join(enchantData->LvValue, "/")),
                         Green(" +[value]"));
    case DetailTextType::AddLastBomb:
      return lastLine("Detail_AddLastBomb_TextBase", "BombName", "_BombName");
    case DetailTextType::AddLastTrigger:
      return lastLine("Detail_AddLastTrigger_TextBase", "TriggerEffectStr",
                      "_Detail_TriggerEffectStr");
    case DetailTextType::BackNum:
      // The sign is part of the inserted text, because the value itself is never negative.
      return InsertAfter(text, detailText_backNum_targetStr,
                         Green(detailText_backNum_minus ? " -[value]" : " +[value]"));
  }
  return text;
}

}  // namespace game
