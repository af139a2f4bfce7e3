/*
 * Answers from saved counters and not from the items now owned, so a haniwa that has since left
 * the bag still counts as met.
 */
#include "state/inventory/ruin_finds.hpp"

#include <algorithm>

#include "state/save/save_manager.hpp"

namespace game {
namespace {

bool AnyGot(const std::vector<int>& counts) {
  return std::ranges::any_of(counts, [](int count) { return count > 0; });
}

}  // namespace

bool HasMetHaniwa() {
  const SaveDataRuin& ruin = *SaveManager::saveDataRuin;
  return AnyGot(ruin.GetHaniwaBody) || AnyGot(ruin.GetHaniwaHead);
}

bool HasMetTotem() { return AnyGot(SaveManager::saveDataRuin->totemCounts); }

}  // namespace game
