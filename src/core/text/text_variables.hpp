#pragma once

#include <string>
#include <vector>

#include "core/text/data_stats_class.hpp"

// Variables that render stats and enchants inside localised texts. After writing a field of one
// that is on show, call its `NotifyChanged` or the label's `Refresh`.
namespace game {

/// Lets every text of the run name these; calling it again does nothing:
///
///     {stat.Luck}  {statIcon.Luck}  {statUnit.Luck}     icon behind, icon in front, the unit
///     {enchant.9}  {enchantPlain.9}  {enchantMax.9}     underlined, plain, with the level-3 mark
///     {space.3}                                         blanks that never break
void RegisterTextVariables();

/// A stat in the form that `Render` gives it.
template <std::string (*Render)(DataStatsClass::Stats)>
class BasicStatVar final : public TextVariable {
 public:
  explicit BasicStatVar(DataStatsClass::Stats stats = {}) : Stats(stats) {}

  std::string Resolve() const override { return Render(Stats); }

  DataStatsClass::Stats Stats;
};

using StatVar = BasicStatVar<DataStatsClass::GetStatsStr>;
using StatFrontIconVar = BasicStatVar<DataStatsClass::GetStatsStrFrontIcon>;
using StatUnitMiniVar = BasicStatVar<DataStatsClass::GetStatsUnitMini>;

/// An enchant's linked name, or no text while `Index` is negative.
class EnchantVar final : public TextVariable {
 public:
  explicit EnchantVar(int index = -1, int enchantLevel = 0, bool haveUnderline = true)
      : Index(index), EnchantLevel(enchantLevel), HaveUnderline(haveUnderline) {}

  /// Labels follow these two by themselves.
  void Set(int index, int enchantLevel);
  void SetEmpty() { Set(-1, EnchantLevel); }

  std::string Resolve() const override;

  int Index;
  int EnchantLevel;
  bool HaveUnderline;
};

/// Several enchants' linked and underlined names in a row.
class EnchantListVar final : public TextVariable {
 public:
  void SetEmpty();

  std::string Resolve() const override;

  std::string betweenStr = " ";
  std::vector<int> enchaIDList;
  /// The level of each of them.
  std::vector<int> enchaLvList;
};

using LocalizationCustomVariableReturnValue = StringVariable;

}  // namespace game
