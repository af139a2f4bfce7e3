#pragma once

#include <vector>

#include "core/game.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class CustomButtonLongPress;
template <class T>
class homeBagList;

/// A screen of the storage menu.
class StorageList : public Component {
 public:
  virtual void InitSet() {}
  virtual void Open() { GetNode().SetActive(true); }
  virtual void Close() { GetNode().SetActive(false); }
};

/// The owned items of one kind, with a button that throws the selected one away.
template <class T>
class StorageItemList final : public StorageList {
 public:
  Ref<homeBagList<T>> bagList;
  Ref<Node> listParent;
  Ref<CustomButtonLongPress> trashButton;

  void InitSet() override;
  void Open() override;
  void Close() override;

 private:
  bool MayTrashSelected() const;
  void UpdateButton();
  void Trash();
};

using storageGimlo = StorageItemList<GimloInfo>;
using storageGimloCase = StorageItemList<GimloCaseInfo>;
using storageHaniwa = StorageItemList<HaniwaInfo>;
using storageOreTreeCase = StorageItemList<OreTreeCaseInfo>;
using storageAmulet = StorageItemList<AmuletInfo>;

/// The stock of every ore that the player has ever found.
class storageOre final : public StorageList {
 public:
  struct OreSlot {
    int oreID;
    Ref<Node> slotOb;
    Ref<Label> countText;
  };

  std::vector<OreSlot> oreSlots;
  Ref<Node> emptyNote;

  void Open() override;
};

}  // namespace game
