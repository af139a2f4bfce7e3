/*
 * Implements a gimlo's equip code, its display data and its lookups in the bag and the presets.
 * The equip place is packed into one integer, which `Equip` writes and `GetEquipStats` takes
 * apart. Colour and enchant lists are worked out afresh on each call from the stored ore IDs and
 * enchants.
 */
#include "state/items/gimlo_info.hpp"

#include "core/data/common/common_data.hpp"
#include "engine/render/image.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/items/materials.hpp"

namespace game {
namespace {

constexpr int kEquipCodesPerSet = 10;

// Collects one member of every enchant, in list order, so the ID and level lists match index by
// index.
std::vector<int> Each(const std::vector<EnchantStats>& enchants, int EnchantStats::* field) {
  std::vector<int> values;
  for (const EnchantStats& enchant : enchants) values.push_back(enchant.*field);
  return values;
}

}  // namespace

GimloInfo::GimloInfo(int atk, int cost, int rank, std::vector<EnchantStats> enchants,
                     const std::vector<const OreData*>& usedOres)
    : UsedOresID(OreIDsOf(usedOres)),
      Atk(atk),
      Cost(cost),
      Rank(rank),
      gimloEnchantStats(std::move(enchants)) {}

GimloPtr GimloInfo::CreateStarter() {
  auto gimlo = std::make_shared<GimloInfo>();
  gimlo->UsedOresID = {1};
  gimlo->Atk = 10;
  gimlo->Cost = 1;
  gimlo->Rank = 1;
  gimlo->Equip(EquipNumber::Zero, EquipIndex::Zero);
  return gimlo;
}

void GimloInfo::Equip(EquipNumber equipNumber, EquipIndex equipIndex) {
  // The second set's third slot gives (1 + 1) * 10 + 2 = 22. Adding 1 to the set keeps the first
  // slot of the first set at 10, apart from 0 for not equipped. Slots must stay below 10.
  equipStats =
      (static_cast<int>(equipNumber) + 1) * kEquipCodesPerSet + static_cast<int>(equipIndex);
}

std::pair<EquipNumber, EquipIndex> GimloInfo::GetEquipStats() const {
  // 22 gives set 22 / 10 - 1 = 1 and slot 22 % 10 = 2. Code 0 would give set -1.
  return {static_cast<EquipNumber>(equipStats / kEquipCodesPerSet - 1),
          static_cast<EquipIndex>(equipStats % kEquipCodesPerSet)};
}

Color GimloInfo::GimloColor() const { return MeanOreColor(UsedOresID); }

std::vector<int> GimloInfo::GetEnchanIDs() const {
  return Each(gimloEnchantStats, &EnchantStats::id);
}

std::vector<int> GimloInfo::GetEnchanLevels() const {
  return Each(gimloEnchantStats, &EnchantStats::lv);
}

void GimloInfo::UpdateStarDislplay(std::span<const Ref<Image>> stars) const {
  const CommonData& common = CommonData::Entity();
  for (int i = 0; i < std::ssize(stars); ++i) {
    // Rank 3 fills stars 0, 1 and 2.
    stars[i]->SetSprite(i < Rank ? common.gimloRankStarFill : common.gimloRankStarEmpty);
  }
}

int GimloInfo::InListIndex() const { return IndexOfItem(GeneralBagGimlo::GimloBag(), this); }

bool GimloInfo::IsSetInMyset(int* mysetIndex) const {
  return MysetManager::AnyHolds(MysetManager::GimloSlots, InListIndex(), mysetIndex);
}

}  // namespace game
