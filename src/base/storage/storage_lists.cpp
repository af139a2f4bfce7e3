/*
 * Drives the list screens of the storage: one template for the item kinds, and a table of ore
 * stocks. The template leaves the rules of each kind to the overloads of MayTrash and TrashItem,
 * and the list's callbacks keep the trash button in step with the selection.
 */
#include "base/storage/storage_lists.hpp"

#include "base/storage/trash_rules.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "menu/lists/item_lists.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"

namespace game {

template <class T>
void StorageItemList<T>::InitSet() {
  trashButton->OnLongPressListener.Subscribe(this, &StorageItemList::Trash);
}

template <class T>
void StorageItemList<T>::Open() {
  StorageList::Open();
  const Action update = [this] { UpdateButton(); };
  bagList->OpenList(*listParent, update, update);
  UpdateButton();
}

template <class T>
void StorageItemList<T>::Close() {
  bagList->CloseList();
  StorageList::Close();
}

template <class T>
bool StorageItemList<T>::MayTrashSelected() const {
  // The selection is tested first, because the selected item is dereferenced right after.
  return bagList->IsSlotSelected() && MayTrash(*bagList->GetSelectedInfo());
}

template <class T>
void StorageItemList<T>::UpdateButton() {
  trashButton->SetInteractable(MayTrashSelected());
}

template <class T>
void StorageItemList<T>::Trash() {
  if (!MayTrashSelected()) {
    SoundManager::PlayCancel();
    return;
  }
  TrashItem(bagList->GetSelectedInfo());
  // The list is refreshed before the button, which must judge the selection as it stands after the
  // removal.
  bagList->UpdateListWhileOpenList();
  UpdateButton();
  SoundManager::PlayOneShot(SoundList::Entity().trashSound);
}

// The template's bodies live here, so a kind used elsewhere needs its line below or the program
// does not link.
template class StorageItemList<GimloInfo>;
template class StorageItemList<GimloCaseInfo>;
template class StorageItemList<HaniwaInfo>;
template class StorageItemList<OreTreeCaseInfo>;
template class StorageItemList<AmuletInfo>;

void storageOre::Open() {
  StorageList::Open();
  bool any = false;
  for (const OreSlot& slot : oreSlots) {
    // Goes by the statistics and not by the stock, so an ore found once stays listed at "×0".
    const bool found = SaveManager::saveDataStatistics->GetOre.at(slot.oreID) > 0;
    slot.slotOb->SetActive(found);
    slot.countText->SetText("×" + std::to_string(GeneralBagOre::GetOreCount(slot.oreID)));
    any |= found;
  }
  emptyNote->SetActive(!any);
}

}  // namespace game
