#pragma once

#include <vector>

#include "core/data/enchant_stats.hpp"
#include "core/data/ranks.hpp"
#include "state/items/data_favorite.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

/// A gimlo, the player's digging tool.
class GimloInfo : public IDataFavorite {
 public:
  using EquipNumber = game::EquipNumber;
  using EquipIndex = game::EquipIndex;

  static constexpr int kMaxRank = 5;

  /// The gimlo that a new game starts with, equipped in the first slot of the first set.
  static GimloPtr CreateStarter();

  /// The ores it was made of, one entry for each piece; never empty.
  std::vector<int> UsedOresID;
  int Atk = 0;
  /// The energy of one hit.
  int Cost = 0;
  /// 1 to kMaxRank.
  int Rank = 0;
  std::vector<EnchantStats> gimloEnchantStats;
  /// 0 when not equipped, otherwise 10 x (set + 1) + slot.
  int equipStats = 0;
};

}  // namespace game
