/*
 * Turns ore lists into ID lists and blends the colours of the listed ores.
 */
#include "state/items/materials.hpp"

#include "core/data/ore/ore_data.hpp"

namespace game {

std::vector<int> OreIDsOf(const std::vector<const OreData*>& ores) {
  std::vector<int> ids;
  for (const OreData* ore : ores) ids.push_back(ore->DataID);
  return ids;
}

Color MeanOreColor(const std::vector<int>& oreIDs) {
  // Avoids dividing by a count of zero.
  if (oreIDs.empty()) return kWhite;
  Color sum = kClear;
  for (const int id : oreIDs) sum = sum + OreDataList::Get(id)->oreColor;
  const auto count = static_cast<float>(oreIDs.size());
  // For IDs 1, 1, 2, ore 1 weighs two thirds. The summed alpha is dropped.
  return {sum.r / count, sum.g / count, sum.b / count, 1};
}

}  // namespace game
