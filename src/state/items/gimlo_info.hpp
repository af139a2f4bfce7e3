#pragma once

#include <span>
#include <utility>
#include <vector>

#include "core/data/enchant/enchant_stats.hpp"
#include "core/data/ranks.hpp"
#include "core/game.hpp"
#include "state/items/data_favorite.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class OreData;

/// A gimlo, the player's digging tool.
class GimloInfo : public IDataFavorite {
 public:
  using EquipNumber = game::EquipNumber;
  using EquipIndex = game::EquipIndex;

  static constexpr int kMaxRank = 5;

  GimloInfo() = default;
  GimloInfo(int atk, int cost, int rank, std::vector<EnchantStats> enchants,
            const std::vector<const OreData*>& usedOres);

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

  /// These two leave the equip grid of CommonData alone: the caller changes both together.
  void Equip(EquipNumber equipNumber, EquipIndex equipIndex);
  void Unequip() { equipStats = 0; }
  bool IsEquiped() const { return equipStats > 0; }
  /// Only for an equipped gimlo.
  std::pair<EquipNumber, EquipIndex> GetEquipStats() const;

  /// The mean colour of its ores.
  Color GimloColor() const;
  std::vector<int> GetEnchanIDs() const;
  std::vector<int> GetEnchanLevels() const;
  /// Fills as many of the stars as its rank and empties the others.
  void UpdateStarDislplay(std::span<const Ref<Image>> stars) const;

  /// The index in the bag; -1 when it is not there.
  int InListIndex() const;
  /// Whether a preset holds it. `mysetIndex` gets the first that does, or -1.
  bool IsSetInMyset(int* mysetIndex = nullptr) const;
};

}  // namespace game
