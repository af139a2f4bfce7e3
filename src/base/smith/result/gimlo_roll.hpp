#pragma once

#include <vector>

#include "state/items/item_fwd.hpp"

namespace game {

class OreData;

/// One blow of the creation animation.
struct AnimContent {
  /// Null for the last blow, which shows the gimlo's rank.
  const OreData* oreData = nullptr;
  int starNum = 0;
  bool hasEnchant = false;
};

/// Rolls a gimlo from the ores on a case. It changes no saved state.
class gimloInfoCreater {
 public:
  /// What an enchant adds to the shares from which the rank is taken.
  static constexpr int HAS_ENCHANT_VALUE = 25;
  static constexpr int MaxEnchantCount = 4;
  /// As `enchantSpace`, leaves the number of enchants to the roll.
  static constexpr int kFreeEnchantCount = -1;

  struct GimloMaterialInfo {
    /// In the order in which they were placed; never empty.
    std::vector<const OreData*> ores;
    GimloCasePtr gimloCase;
    int cost = 0;
    /// The ore that lights the case's bonus enchant, or -1.
    int caseEnchantActiveOreIndex = -1;

    bool CaseEnchantIsActive() const { return caseEnchantActiveOreIndex >= 0; }
  };

  struct Roll {
    GimloPtr gimlo;
    /// One for each ore, and then the rank.
    std::vector<AnimContent> contents;
  };

  /// `enchantSpace` forces the number of ore enchants, `enchaNotZero` keeps a rolled number above
  /// 0, and `firstTry` makes the player's very first gimlo a good one.
  static Roll CreateGimloInfo(const GimloMaterialInfo& material, bool fullSetMode, int enchantSpace,
                              bool enchaNotZero, bool firstTry);
  /// Reads the odds now instead of at the first roll.
  static void LoadTables();

  static int GetEnchantCount();
  /// For each ore, the percentage of its `AtkPlus` that it gives. Gems count as 50.
  static std::vector<int> GetAtkValues(const std::vector<const OreData*>& ores);
};

}  // namespace game
