#pragma once

#include <array>
#include <string>

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"

namespace engine {
class IconSheet;
}

namespace game {

/// The player's stats as texts speak of them.
class DataStatsClass {
 public:
  enum class Stats {
    MoveSpeed,
    DigSpeed,
    CritChance,
    CritDamage,
    LightRange,
    BombRange,
    TorchRange,
    DigPower,
    Cost,
    Speed,
    Damage,
    Luck,
    Battery,
    BagSize,
    Sight,
    Duration,
  };

  static constexpr std::array MiniNoUnitStatsTypes{Stats::BombRange, Stats::LightRange,
                                                   Stats::TorchRange, Stats::BagSize};

  /// The name with the icon behind it, and with the icon in front.
  static std::string GetStatsStr(Stats stat);
  static std::string GetStatsStrFrontIcon(Stats stat);

  static LocString GetLocString_StatsUnit(Stats stat);
  static std::string GetStatsUnit(Stats stat) { return GetLocString_StatsUnit(stat).Resolve(); }
  /// The unit for tight places: none for the stats whose unit is a word.
  static std::string GetStatsUnitMini(Stats stat);

  static const IconSheet& GetFontSpriteAsset();
};

}  // namespace game
