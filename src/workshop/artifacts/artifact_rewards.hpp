#pragma once

#include <vector>

#include "state/items/item_fwd.hpp"

namespace game {

class artifactCreator;
class TotemData;

/// What each copy pays that is got while its totem is already at the highest level.
inline constexpr int kRuinCoinsPerSurplusTotem = 6;

/// Adds the copies and pays for the surplus among them in one step. Returns the ruin coins paid.
int CreditTotems(const TotemData* totem, int count);

struct TotemAnimInfo {
  const TotemData* totemData = nullptr;
  int animValue = 0;

  bool operator==(const TotemAnimInfo&) const = default;
};

/// What a batch of artifacts gave, in the order in which it is shown.
struct BatchRewards {
  /// The highest bonus enchant first.
  ItemList<HaniwaInfo> haniwas;
  /// The value is the number of copies.
  std::vector<TotemAnimInfo> totems;
  /// The value is a level that was reached, or 0 for a totem got for the first time.
  std::vector<TotemAnimInfo> unlocks;
  int ruinCoins = 0;
};

/// Identifies the oldest artifacts of the bag, which `batch` lists, credits all that they give and
/// removes them.
BatchRewards IdentifyBatch(artifactCreator& creator, const ItemList<ArtifactInfo>& batch);

}  // namespace game
