/*
 * Builds a haniwa from a head and a body, of which it keeps only the data IDs. Names and stat
 * texts look the parts up again by those IDs and use the sum of base and added levels. Presets are
 * searched by the haniwa's index in the bag.
 */
#include "state/items/haniwa_info.hpp"

#include "core/data/haniwa/haniwa_data.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/myset_manager.hpp"

namespace game {

// Both parts are read at once, so neither may be null.
HaniwaInfo::HaniwaInfo(int level, const HaniwaHeadData* head, const HaniwaBodyData* body,
                       std::optional<EnchantStats> bonusEnchant)
    : baseLv(level),
      headID(head->DataID),
      bodyID(body->DataID),
      bEn(bonusEnchant.value_or(EnchantStats())),
      hasBEn(bonusEnchant.has_value()) {}

HaniwaPtr HaniwaInfo::DisplayCopy() const {
  // An empty optional has to be passed when there is no enchant, since any value, even a default
  // one, would set `hasBEn`.
  auto copy = std::make_shared<HaniwaInfo>(baseLv, HeadData(), BodyData(),
                                           hasBEn ? std::optional(bEn) : std::nullopt);
  // The constructor takes only the base level. Fields not copied here keep their defaults, such as
  // -1 for the equip slot.
  copy->plusLv = plusLv;
  return copy;
}

const HaniwaHeadData* HaniwaInfo::HeadData() const { return HaniwaHeadDataList::Get(headID); }

const HaniwaBodyData* HaniwaInfo::BodyData() const { return HaniwaBodyDataList::Get(bodyID); }

LocString HaniwaInfo::GetLocStirng_HaniwaName() const {
  return LocString(HeadData()->Loc_TableLabel(), "HaniwaNameBase")
      .With("headName", HeadData()->GetLocString_Name())
      .With("bodyName", BodyData()->GetLocString_Name());
}

std::string HaniwaInfo::HaniwaName() const { return GetLocStirng_HaniwaName().Resolve(); }

std::string HaniwaInfo::HeadStatsStr() const { return HeadData()->GetDisplayStatsStr(LvSum()); }

std::string HaniwaInfo::BodyStatsStr() const { return BodyData()->GetDisplayStatsStr(LvSum()); }

int HaniwaInfo::InListIndex() const { return IndexOfItem(GeneralBagHaniwa::HaniwaBag(), this); }

bool HaniwaInfo::IsSetInMyset(int* mysetIndex) const {
  return MysetManager::AnyHolds(MysetManager::HaniwaSlots, InListIndex(), mysetIndex);
}

}  // namespace game
