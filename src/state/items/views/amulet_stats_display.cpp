/*
 * Turns an amulet's state into text and picks which of several labels is on show. Stat lines come
 * from comparing the meters with the defaults in the shared creation data; the line for the bonus
 * shows a curse, a totem, an enchant or the lack of a bonus. SetDisplay hides these alternatives
 * and then turns on the one that FillBonusLine returns, so a view can be filled again for another
 * amulet. InitSet must come first, as the enchant lines look up the variable it registers.
 */
#include "state/items/views/amulet_stats_display.hpp"

#include <fmt/format.h>

#include "core/data/totem/totem_data.hpp"
#include "core/text/text_variables.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/amulet_info.hpp"

namespace game {
namespace {

constexpr int kTotemSubSize = 90;
constexpr int kPercentPerShortfall = 10;

// The amount comes in unsigned: gain alone decides the sign, so a negative amount would print a
// second one.
std::string StatLine(DataStatsClass::Stats stat, bool gain, int amount, std::string_view unit) {
  return fmt::format("<material=\"amuletStats{}\">{} {}{}{}", gain ? "Plus" : "Minus",
                     DataStatsClass::GetStatsStrFrontIcon(stat), gain ? '+' : '-', amount, unit);
}

/// The gains, then the losses, then the price of the meters that fell below 0.
std::string StatLines(const AmuletInfo::Stats& stats) {
  std::vector<std::string> lines;
  for (const bool gain : {true, false}) {
    for (int i = 0; i < AmuletInfo::kStatCount; ++i) {
      const AmuletStatsClass& meter = AmuletCreateInfos::Entity().amuletStatsClasses[i];
      const int change = stats.meters[i] - meter.defaultMeter;
      // A meter with a default of 3 that stands at 1 has a change of -2: the first pass skips it
      // and the second lists it, as -10 if marginValue is 5. An unchanged meter is skipped in
      // both.
      if (change == 0 || (change > 0) != gain) continue;
      const auto stat = AmuletInfoExt::ToCommonStats(static_cast<AmuletStat>(i));
      lines.push_back(StatLine(stat, gain, meter.marginValue * std::abs(change),
                               DataStatsClass::GetStatsUnit(stat)));
    }
  }
  // A shortfall of 2 adds a loss of 20%, apart from any DigPower line the meters gave.
  if (stats.shortfall > 0) {
    lines.push_back(StatLine(DataStatsClass::Stats::DigPower, false,
                             stats.shortfall * kPercentPerShortfall, "%"));
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

constexpr std::string_view kNoStats = "   ---";

}  // namespace

void amuletStatsDisplay::InitSet() {
  bonusEnchaText->SetVariable("Value", std::make_shared<EnchantVar>());
  bonusInactiveTextEncha->SetVariable("Value", std::make_shared<EnchantVar>());
  bonusInactiveTextTotem->SetVariable("Value", "");
}

void amuletStatsDisplay::SetDisplay(const AmuletInfo& info) {
  const std::string lines = StatLines(info.GetAmuletStats());
  statsText->SetText(lines.empty() ? std::string(kNoStats) : lines);
  noStatsOb->SetActive(lines.empty());
  for (const Ref<Label>& line : {bonusInactiveTextEncha, bonusInactiveTextTotem, bonusEnchaText,
                                 bonusTotemText, noEffectText}) {
    line->GetNode().SetActive(false);
  }
  curseEffectOb->SetActive(false);
  FillBonusLine(info).SetActive(true);
  purifyIconOb->SetActive(info.curseState == AmuletInfo::CurseState::Purify);
}

Label& amuletStatsDisplay::FillTotemLine(const AmuletInfo& info) {
  const TotemData& totem = *TotemDataList::Get(info.effectTileBonusIndex);
  const std::string name = totem.GetTotemNameWithSubSize(kTotemSubSize, true);
  // The head picture is left alone here, as it belongs to the active line only.
  if (!info.GetTotemByEffectTile()) return bonusInactiveTextTotem->SetVariable("Value", name);
  bonusTotemImg->SetSprite(totem.headSprite);
  return bonusTotemText->SetText(name);
}

Label& amuletStatsDisplay::FillEnchantLine(const AmuletInfo& info) {
  const std::optional<EnchantStats> active = info.GetEnchantByEffectTile();
  Label& line = active ? *bonusEnchaText : *bonusInactiveTextEncha;
  line.Variable<EnchantVar>("Value")->Set(info.effectTileBonusIndex, active ? active->lv : 0);
  return line;
}

Node& amuletStatsDisplay::FillBonusLine(const AmuletInfo& info) {
  using enum AmuletInfo::BonusEffectType;
  // Tested before the bonus type, so a curse takes the place of whatever bonus the amulet has.
  if (info.curseState == AmuletInfo::CurseState::Curse) return *curseEffectOb;
  if (info.bonusEffectType == Totem) return FillTotemLine(info).GetNode();
  if (info.bonusEffectType == Enchant) return FillEnchantLine(info).GetNode();
  return noEffectText->GetNode();
}

}  // namespace game
