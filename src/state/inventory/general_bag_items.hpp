#pragma once

#include "core/game.hpp"
#include "state/items/item_fwd.hpp"
#include "state/items/storage_box_info.hpp"

// The lists of owned items; only these classes add to them and remove from them. A delete event
// with an index comes while the item is still in its list, every other event after the change.
// Removing an item does not unequip it, and removing one that is not in the bag does nothing.

namespace game {

class GeneralBagGimlo {
 public:
  static inline StaticEvent<int> OnDeleteGimloListener;

  static const ItemList<GimloInfo>& GimloBag();
  static GimloPtr Get(int index) { return GimloBag().at(index); }
  static int GetContentsSum() { return static_cast<int>(GimloBag().size()); }
  /// A copy, which the caller may sort.
  static ItemList<GimloInfo> GetGimloInfoList() { return GimloBag(); }
  static void Add(GimloPtr gimloInfo);
  static void Delete(GimloPtr gimloInfo);
};

class GeneralBagGimloCase {
 public:
  static constexpr int GimloCaseLimitCount = 30'000;

  static inline StaticEvent<> OnChangeGimlocaseCountListener;

  static const ItemList<GimloCaseInfo>& CaseBag();
  static GimloCasePtr Get(int index) { return CaseBag().at(index); }
  static int GetContentsSum() { return static_cast<int>(CaseBag().size()); }
  /// A copy, which the caller may sort.
  static ItemList<GimloCaseInfo> GetGimloCaseInfoList() { return CaseBag(); }
  static bool CaseOverLimit() { return GetContentsSum() >= GimloCaseLimitCount; }
  /// Drops the case without notice while `CaseOverLimit` holds.
  static void Add(GimloCasePtr gimloCaseInfo);
  static void Delete(GimloCasePtr gimloCaseInfo);
  static void ChangeAllInfo(ItemList<GimloCaseInfo> newList);
  static void FireCountChange() { OnChangeGimlocaseCountListener.Raise(); }
};

class GeneralBagHaniwa {
 public:
  static inline StaticEvent<int> OnDeleteHaniwaListener;

  static const ItemList<HaniwaInfo>& HaniwaBag();
  static HaniwaPtr Get(int index) { return HaniwaBag().at(index); }
  static int GetContentsSum() { return static_cast<int>(HaniwaBag().size()); }
  /// Also counts its head and its body among those ever got.
  static void Add(HaniwaPtr haniwaInfo);
  static void Delete(HaniwaPtr haniwaInfo);
};

class GeneralBagAmulet {
 public:
  static inline StaticEvent<int> OnDeleteAmuletListener;

  static const ItemList<AmuletInfo>& BagList();
  static AmuletPtr GetInfo(int index) { return BagList().at(index); }
  static int GetContentsSum() { return static_cast<int>(BagList().size()); }
  /// Also counts it among the amulets ever got of its main ore.
  static void Add(AmuletPtr amuletInfo);
  static void Remove(AmuletPtr amuletInfo);
};

class GeneralBagOreTreeCase {
 public:
  static inline StaticEvent<int> OnDeleteOreTreeCaseListener;

  static const ItemList<OreTreeCaseInfo>& OreTreeCaseList();
  static OreTreeCasePtr GetCase(int index) { return OreTreeCaseList().at(index); }
  static int GetContentsSum() { return static_cast<int>(OreTreeCaseList().size()); }
  static void AddCase(OreTreeCasePtr oreTreeCase);
  static void DeleteCase(OreTreeCasePtr oreTreeCase);
  static void DeleteCase(int index);
};

/// Unidentified artifacts, used oldest first.
class GeneralBagArtifact {
 public:
  static inline StaticEvent<> OnChangeCountListener;

  static const ItemList<ArtifactInfo>& BagList();
  static ArtifactPtr GetData(int index) { return BagList().at(index); }
  static int GetSum() { return static_cast<int>(BagList().size()); }
  static bool NotEmpty() { return GetSum() > 0; }
  static void Add(ArtifactPtr artifactInfo);
  /// Throws when there is none.
  static ArtifactPtr Use();
  /// Removes the oldest `count`, or all when there are fewer.
  static void RemoveByCount(int count);
};

/// The queue of ghosts that follow the player in the ruin.
class GeneralBagGhost {
 public:
  static inline StaticEvent<> OnAddListener;
  static inline StaticEvent<> OnUseListener;
  static inline StaticEvent<> OnRemoveAllListener;
  static inline StaticEvent<> OnSwapListener;

  static const ItemList<GhostInfo>& GhostList();
  static GhostPtr Get(int index) { return GhostList().at(index); }
  static int GetSum() { return static_cast<int>(GhostList().size()); }
  static bool HaveGhost() { return GetSum() > 0; }
  static void Add(GhostRank ghostRank);
  /// Takes the first ghost; throws when there is none.
  static GhostPtr Use();
  static void RemoveAll();
  /// Sends the first ghost to the back of the queue.
  static void SwapPos();
};

/// Carried treasure boxes, opened newest first.
class GeneralBagTreasureBox {
 public:
  using StorageBoxInfo = game::StorageBoxInfo;

  /// The new box's index and rank.
  static inline StaticEvent<int, BoxRank> OnAddBoxListener;
  /// Raised after the box at that index has gone.
  static inline StaticEvent<int> OnRemoveBoxListener;

  static int GetBoxCount();
  static StorageBoxInfo GetBoxInfo(int index);
  static void AddBox(BoxRank boxRank, int getYPos);
  static void RemoveBox(int index);
  /// Throws when there is none.
  static StorageBoxInfo UseLastBox();
  /// Raises no event.
  static void RemoveAllBox();
};

/// Where `item` stands in `list`, by identity; -1 when it is not there.
template <class Item>
int IndexOfItem(const ItemList<Item>& list, const Item* item) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == item) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace game
