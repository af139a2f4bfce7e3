/*
 * Loads the odds, meters and pictures for creating amulets from a data table and rejects a table
 * that could lead to an impossible amulet. The initializers read the fields and check most of them
 * one at a time. The constructor body then checks the rules that span several fields, which is why
 * it comes after all the odds have been read.
 */
#include "state/items/amulet_create_infos.hpp"

#include <algorithm>
#include <charconv>

#include "core/data/table_fields.hpp"
#include "state/items/amulet_info.hpp"

namespace game {
namespace {

constexpr int kMinMaterials = 2;
constexpr int kMaxMaterials = 4;
constexpr int kMaxPowerCells = 3;
/// A cursed amulet needs three Empty cells for its effect tiles.
constexpr int kMaxFilledCells =
    AmuletInfo::CaseLength * AmuletInfo::CaseLength - AmuletInfo::kMaxEffectTiles;
/// The workshop draws a meter this much shorter than its range.
constexpr int kHiddenSegments = 3;
constexpr int kMaxMeter = 99;

// Gives the size of the list when no weight is positive.
int LowestIndex(const PercentCalcSO& odds) {
  return static_cast<int>(
      std::ranges::find_if(odds.percent, [](int weight) { return weight > 0; }) -
      odds.percent.begin());
}

// Needs at least one weight that is not zero, since only that stops the loop.
int HighestIndex(const PercentCalcSO& odds) {
  int index = static_cast<int>(odds.percent.size()) - 1;
  while (odds.percent[index] == 0) --index;
  return index;
}

/// Odds whose index is a count from `least` to `most`.
PercentCalcSO ReadCountOdds(const DataValue& field, int least, int most) {
  PercentCalcSO odds(field);
  // Weights of 0, 0, 5, 3, 2 give a lowest index of 2 and a highest of 4, which fits the range 2
  // to 4.
  field.Require(LowestIndex(odds) >= least && HighestIndex(odds) <= most,
                "may give weight only to the counts " + std::to_string(least) + " to " +
                    std::to_string(most));
  return odds;
}

// Here the count is the name of an entry and not its index, so the counts may have gaps, such as
// 1, 3, 5.
PercentCalcSO ReadNamedCountOdds(const DataValue& field) {
  PercentCalcSO odds(field);
  field.Require(!odds.percentName.empty(), "needs the counts as its names");
  int previous = -1;
  for (const std::string& name : odds.percentName) {
    int count = -1;
    const char* end = name.data() + name.size();
    // The parse must reach the end of the name, so "3a" fails. An empty or too large number leaves
    // `count` at -1, which is never above `previous`, so it fails as well. The rising order makes
    // the order of the entries that of the counts.
    field.Require(std::from_chars(name.data(), end, count).ptr == end && count > previous,
                  "needs rising whole numbers as its names");
    previous = count;
  }
  return odds;
}

AmuletStatsClass ReadMeter(const DataValue& record) {
  // The lower bound keeps the range of the default meter from being empty. A `maxMeter` of 20
  // leaves a default of at most 17.
  const int maxMeter = record["maxMeter"].IntIn(kHiddenSegments, kMaxMeter);
  return {.defaultMeter = record["defaultMeter"].IntIn(0, maxMeter - kHiddenSegments),
          .maxMeter = maxMeter,
          .minValue = record["minValue"].Int(),
          .marginValue = record["marginValue"].Int()};
}

}  // namespace

AmuletCreateInfos::AmuletCreateInfos(const DataValue& table)
    : percent_matOreCount(
          ReadCountOdds(table["percent_matOreCount"], kMinMaterials, kMaxMaterials)),
      percent_powerCount(ReadCountOdds(table["percent_powerCount"], 1, kMaxPowerCells)),
      percent_MinusGridCount(table["percent_MinusGridCount"]),
      percent_effectTileCount(
          ReadCountOdds(table["percent_effectTileCount"], 0, AmuletInfo::kMaxEffectTiles)),
      percent_statGridCount(ReadNamedCountOdds(table["percent_statGridCount"])),
      percent_statTargetMat(table["percent_statTargetMat"]),
      amuletStatsClasses(
          ReadByEnum<AmuletStat>(table["amuletStatsClasses"], ReadMeter, AmuletInfo::kStatCount)),
      gridImgs(ReadByEnum<AmuletInfo::CaseGridType>(table["gridImgs"], ReadSprite)),
      gridImgEffect(ReadSprite(table["gridImgEffect"])),
      gridImgCurse(ReadSprite(table["gridImgCurse"])) {
  for (const DataValue& chip : table["amuletHelpChipInfos"].Items())
    amuletHelpChipInfos.emplace_back(chip);

  // An amulet may have just two materials, so weight on the third or fourth alone would leave
  // nothing to choose for it.
  table["percent_statTargetMat"].Require(LowestIndex(percent_statTargetMat) < kMinMaterials,
                                         "needs weight on the first or the second material");
  // Adds the largest count that each of the three odds can give, so that every combination of
  // draws fits. Highest counts of 3, 4 and 1 would need 8 cells.
  table.Require(HighestIndex(percent_powerCount) + MaxStatGridCount() +
                        HighestIndex(percent_MinusGridCount) <=
                    kMaxFilledCells,
                "the power, stat and minus cells must leave room for three effect tiles");
  const auto covers =
      std::ranges::count(amuletHelpChipInfos, true, &amuletHelpChipInfo::isPlugCover);
  // An empty list fails too, because it has no cover.
  table["amuletHelpChipInfos"].Require(covers > 0 && covers < std::ssize(amuletHelpChipInfos),
                                       "needs a plug cover and another chip");
}

// `std::stoi` can rely on the names because `ReadNamedCountOdds` has accepted them as whole
// numbers.
int AmuletCreateInfos::MinStatGridCount() const {
  return std::stoi(percent_statGridCount.GetMinPercentName());
}

// The constructor body already calls this, so it may use only members that the initializers have
// set.
int AmuletCreateInfos::MaxStatGridCount() const {
  return std::stoi(percent_statGridCount.GetMaxPercentName());
}

}  // namespace game
