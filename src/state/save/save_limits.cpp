/*
 * Gathers the sizes of the data tables into one SaveLimits and tests saved values against such
 * bounds. A value that passes leaves no trace, and one that fails throws a DataError that begins
 * with the field's name; nothing is clamped or repaired. The index and row checks end in the int
 * CheckRange, so both ends of their ranges are allowed.
 */
#include "state/save/save_limits.hpp"

#include <fmt/format.h>

#include "core/data/block/normal_block_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/base/run.hpp"
#include "engine/storage/data_value.hpp"
#include "state/ground/ground_array.hpp"
#include "state/ground/ground_assets.hpp"
#include "state/items/amulet_create_infos.hpp"

namespace game {

const SaveLimits& SaveLimits::Current() { return RunLocal<SaveLimits>(); }

SaveLimits::SaveLimits()
    : ores(OreDataList::Entity().DataSum()),
      normalBlocks(NormalBlockDataList::Entity().DataSum()),
      totems(TotemDataList::Entity().DataSum()),
      haniwaHeads(HaniwaHeadDataList::Entity().DataSum()),
      haniwaBodies(HaniwaBodyDataList::Entity().DataSum()),
      helpChips(static_cast<int>(AmuletCreateInfos::Entity().amuletHelpChipInfos.size())),
      lockTasks(GroundAssets::LockTaskCount()),
      ruinRanks(GroundAssets::RuinRankLimit()) {
  // Entries follow the order of the enchant list, so a position here is the enchant's position
  // there.
  for (const EnchantData* enchant : EnchantDataList::Entity().list) {
    enchantLevels.push_back(static_cast<int>(enchant->LvValue.size()));
  }
}

void CheckThat(std::string_view field, bool holds, std::string_view otherwise) {
  if (!holds) throw DataError(fmt::format("{} {}", field, otherwise));
}

void CheckRange(std::string_view field, int value, int min, int max) {
  if (value >= min && value <= max) return;
  throw DataError(fmt::format("{} is {}, outside {} to {}", field, value, min, max));
}

void CheckIndex(std::string_view field, int index, int length) {
  // The length itself is refused: with 5 entries, 4 passes and 5 throws. An empty table gives the
  // range 0 to -1, which refuses every index.
  CheckRange(field, index, 0, length - 1);
}

void CheckOptionalIndex(std::string_view field, int index, int length) {
  if (index >= 0) CheckIndex(field, index, length);
}

void CheckRange(std::string_view field, float value, float min, float max) {
  // Written as a test for being inside, so that NaN, which fails both comparisons, goes on to the
  // throw.
  if (value >= min && value <= max) return;
  throw DataError(fmt::format("{} is {}, outside {} to {}", field, value, min, max));
}

void CheckLevel(std::string_view field, int level) {
  if (level < 0) throw DataError(fmt::format("{} is {}, which is negative", field, level));
}

void CheckRow(std::string_view field, int row) { CheckRange(field, row, -GROUNDHEIGHT, 0); }

void CheckEach(std::string_view field, std::span<const int> values, int min, int max) {
  for (size_t i = 0; i < values.size(); ++i) {
    // Tested here first, so that the indexed name is formatted just for a value that is about to
    // throw.
    if (values[i] < min || values[i] > max) {
      CheckRange(fmt::format("{}[{}]", field, i), values[i], min, max);
    }
  }
}

void CheckLevels(std::string_view field, std::span<const int> levels) {
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] < 0) CheckLevel(fmt::format("{}[{}]", field, i), levels[i]);
  }
}

}  // namespace game
