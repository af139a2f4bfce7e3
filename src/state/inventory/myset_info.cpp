/*
 * Turns the indexes and ids stored in a preset into the items they name, by handing each one to
 * the getter of its list.
 */
#include "state/inventory/myset_info.hpp"

#include "core/data/totem/totem_data.hpp"
#include "state/inventory/general_bag_items.hpp"

namespace game {
namespace {

// An empty slot gives null without calling `get`. Any other index goes to the getter unchecked,
// and those of the bag throw when it lies outside their list.
template <class Item>
Item ItemOrNone(int index, Item (*get)(int)) {
  return index == MysetInfo::NotSetNum ? nullptr : get(index);
}

}  // namespace

GimloPtr MysetInfo::GetGimloInfo(int number) const {
  return ItemOrNone(setGimloIndexList.at(number), GeneralBagGimlo::Get);
}

HaniwaPtr MysetInfo::GetHaniwaInfo(int number) const {
  return ItemOrNone(setHaniwaIndexList.at(number), GeneralBagHaniwa::Get);
}

const TotemData* MysetInfo::GetTotemInfo(int number) const {
  return ItemOrNone(setTotemIDList.at(number), TotemDataList::Get);
}

OreTreeCasePtr MysetInfo::GetOreTreeCaseInfo() const {
  return ItemOrNone(setOreTreeCaseIndex, GeneralBagOreTreeCase::GetCase);
}

AmuletPtr MysetInfo::GetAmuletInfo() const {
  return ItemOrNone(setAmuletIndex, GeneralBagAmulet::GetInfo);
}

}  // namespace game
