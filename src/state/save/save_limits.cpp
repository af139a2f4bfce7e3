#include "state/save/save_limits.hpp"

#include <fmt/format.h>

#include "core/data/block/normal_block_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/base/run.hpp"
#include "engine/storage/data_value.hpp"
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
  CheckRange(field, index, 0, length - 1);
}

void CheckOptionalIndex(std::string_view field, int index, int length) {
  if (index >= 0) CheckIndex(field, index, length);
}

void CheckLevel(std::string_view field, int level) { CheckThat(field, level >= 0, "is negative"); }

}  // namespace game
