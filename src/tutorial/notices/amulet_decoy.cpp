/*
 * Builds the amulet that is shown in place of a cursed one, from the same materials and case grid
 * but with the curse state None. On some draws it also gets a single effect tile, with an enchant
 * picked from those that the player's statistics count as used.
 */
#include "tutorial/notices/amulet_decoy.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/ore/ore_group_data.hpp"
#include "core/util/array_method.hpp"
#include "state/items/amulet_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

const EnchantData* PickKnownEnchant(const OreGroupData& group) {
  std::vector<const EnchantData*> known;
  for (const EnchantData* enchant : group.enchantDatas) {
    if (SaveManager::saveDataStatistics->EnchantUsedStatistics.at(enchant->DataID)) {
      known.push_back(enchant);
    }
  }
  // When none of the group's enchants has been used, entry 0 stands in, so that the random pick
  // has something to choose from.
  if (known.empty()) known.push_back(EnchantDataList::Get(0));
  return ListMethod::GetRandom(known, Random::Cosmetic());
}

}  // namespace

AmuletPtr MakeAmuletDecoy(const AmuletInfo& cursed) {
  std::vector<const OreData*> materials;
  for (const int id : cursed.materialOresIDList) materials.push_back(OreDataList::Get(id));

  std::vector<Cell> tiles;
  const EnchantData* bonus = nullptr;
  // The decoy is only shown, so its draws leave the game's own alone.
  if (Random::Cosmetic().Int(0, 2) == 1 && !cursed.effectTilePosList.empty()) {
    tiles.push_back(cursed.effectTilePosList.front());
    bonus = PickKnownEnchant(*materials.front()->oreGroup);
  }
  return std::make_shared<AmuletInfo>(materials, cursed.caseGridInfosArray2D(), std::move(tiles),
                                      bonus, nullptr, AmuletInfo::CurseState::None);
}

}  // namespace game
