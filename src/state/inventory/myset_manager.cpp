/*
 * Keeps the presets in the general save complete and their indexes correct. The first frame fills
 * the preset list up to its fixed size and subscribes to the delete events of the bag, after which
 * each removal shifts or empties the affected entries. The `Slots` functions give a view of the
 * entries for one kind of item, so the same loops serve gimlos, haniwas, ore tree cases and
 * amulets.
 */
#include "state/inventory/myset_manager.hpp"

#include <algorithm>
#include <span>

#include "core/data/totem/totem_data.hpp"
#include "engine/locale/loc_string.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/save/save_data_general.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

using Slots = MysetManager::Slots;

std::span<int> TotemSlots(MysetInfo& myset) { return myset.setTotemIDList; }

void FillUpMysets() {
  std::vector<MysetInfo>& mysets = MysetManager::mysetInfos();
  const int savedCount = static_cast<int>(mysets.size());
  // Presets that were already saved keep their names; only the added ones get a default. With 10
  // saved, the loop names the last two with the numbers 11 and 12.
  mysets.resize(MysetManager::MysetCount);
  const LocString defaultName("Building_MySet", "MysetNameDef");
  for (int i = savedCount; i < MysetManager::MysetCount; ++i) {
    mysets[i].setName = defaultName.With("Index", i + 1).Resolve();
  }
}

void ClearIndexesOutside(Slots slots, int listLength) {
  for (MysetInfo& myset : MysetManager::mysetInfos()) {
    for (int& index : slots(myset)) {
      if (index < 0 || index >= listLength) index = MysetInfo::NotSetNum;
    }
  }
}

// After item 3 is deleted, an entry of 3 becomes empty, 5 becomes 4 and 1 stays. Empty entries
// stay too, since -1 is below any deleted index.
void ShiftIndexes(Slots slots, int deleted) {
  for (MysetInfo& myset : MysetManager::mysetInfos()) {
    for (int& index : slots(myset)) {
      if (index == deleted) {
        index = MysetInfo::NotSetNum;
      } else if (index > deleted) {
        --index;
      }
    }
  }
}

}  // namespace

std::vector<MysetInfo>& MysetManager::mysetInfos() {
  return SaveManager::saveDataGeneral->mysetInfos;
}

bool MysetManager::AnyHolds(Slots slots, int listIndex, int* mysetIndex) {
  std::vector<MysetInfo>& mysets = mysetInfos();
  const auto holder = std::ranges::find_if(mysets, [&](MysetInfo& myset) {
    // An item outside the bag has the index that also marks an empty slot.
    return listIndex >= 0 && std::ranges::count(slots(myset), listIndex) > 0;
  });
  const bool held = holder != mysets.end();
  if (mysetIndex) *mysetIndex = held ? static_cast<int>(holder - mysets.begin()) : -1;
  return held;
}

void MysetManager::ClearStaleEntries() {
  ClearIndexesOutside(GimloSlots, GeneralBagGimlo::GetContentsSum());
  ClearIndexesOutside(HaniwaSlots, GeneralBagHaniwa::GetContentsSum());
  // Totems are checked against the size of the totem table, because presets hold their ids and not
  // positions in a bag.
  ClearIndexesOutside(TotemSlots, TotemDataList::Entity().DataSum());
  ClearIndexesOutside(OreTreeCaseSlot, GeneralBagOreTreeCase::GetContentsSum());
  ClearIndexesOutside(AmuletSlot, GeneralBagAmulet::GetContentsSum());
}

void MysetManager::OnFirstFrame() {
  FillUpMysets();
  const auto follow = [this](Slots slots, StaticEvent<int>& onDelete) {
    // `slots` is captured by value, as the parameter is gone by the time the event is raised.
    onDelete.Subscribe(this, [slots](int deleted) { ShiftIndexes(slots, deleted); });
  };
  follow(GimloSlots, GeneralBagGimlo::OnDeleteGimloListener);
  follow(HaniwaSlots, GeneralBagHaniwa::OnDeleteHaniwaListener);
  follow(OreTreeCaseSlot, GeneralBagOreTreeCase::OnDeleteOreTreeCaseListener);
  follow(AmuletSlot, GeneralBagAmulet::OnDeleteAmuletListener);
}

}  // namespace game
