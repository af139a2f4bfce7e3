#pragma once

#include <optional>
#include <string>

#include "core/data/enchant/enchant_stats.hpp"
#include "state/items/data_favorite.hpp"
#include "state/items/item_fwd.hpp"

namespace engine {
class LocString;
}

namespace game {

class HaniwaBodyData;
class HaniwaHeadData;

/// A haniwa companion, put together from a head and a body.
class HaniwaInfo : public IDataFavorite {
 public:
  static constexpr int kSlotCount = 2;

  HaniwaInfo() = default;
  HaniwaInfo(int level, const HaniwaHeadData* head, const HaniwaBodyData* body,
             std::optional<EnchantStats> bonusEnchant = {});

  /// A look-alike to show: the same parts, levels and enchant, but not equipped, not a favourite
  /// and never at the coin smith.
  HaniwaPtr DisplayCopy() const;

  int baseLv = 0;
  /// Levels added by enhancement.
  int plusLv = 0;
  int headID = 0;
  int bodyID = 0;
  /// The slot it is equipped in, or -1.
  int equipStats = -1;
  /// The bonus enchant; it means nothing without hasBEn.
  EnchantStats bEn;
  bool hasBEn = false;
  /// How often the coin smith has changed the bonus enchant.
  int coinSmithCount = 0;

  /// The level that the stats of its parts go by.
  int LvSum() const { return baseLv + plusLv; }
  const HaniwaHeadData* HeadData() const;
  const HaniwaBodyData* BodyData() const;

  engine::LocString GetLocStirng_HaniwaName() const;
  std::string HaniwaName() const;
  std::string HeadStatsStr() const;
  std::string BodyStatsStr() const;

  bool IsEquipped() const { return equipStats >= 0; }
  int GetEquipSlotIndex() const { return equipStats; }

  /// The index in the bag; -1 when it is not there.
  int InListIndex() const;
  /// Whether a preset holds it. `mysetIndex` gets the first that does, or -1.
  bool IsSetInMyset(int* mysetIndex = nullptr) const;
};

}  // namespace game
