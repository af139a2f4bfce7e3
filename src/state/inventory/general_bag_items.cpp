/*
 * Adds to and removes from the item lists that live in the bag, ruin and gimlo case saves, and
 * raises the events that keep other code in step. Lists that are referred to by index go through
 * `AnnounceAndRemove`, which tells listeners the index before the item goes; `MysetManager` relies
 * on this to move its presets along. Artifacts and ghosts are queues whose front is taken by
 * `TakeFirst`. Some additions also raise lifetime counters, which no removal here lowers.
 */
#include "state/inventory/general_bag_items.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "state/inventory/general_bag_counts.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/ghost_info.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/save/save_data_bag.hpp"
#include "state/save/save_data_ruin.hpp"
#include "state/save/save_data_statistics.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kChestCountCap = 9'999'999;

SaveDataBag& Bag() { return *SaveManager::saveDataBag; }
SaveDataRuin& Ruin() { return *SaveManager::saveDataRuin; }
ItemList<GimloCaseInfo>& Cases() { return SaveManager::saveDataBagGimloCase->GimloCaseInfoList; }

void CountOneMore(int& count, int cap = std::numeric_limits<int>::max()) {
  count = CappedSum(count, 1, cap);
}

// Finds the item by identity and raises its index while the list is still whole. An item that is
// not in the list raises nothing. The erase goes by pointer and not by the index found earlier.
// Callers pass a pointer they hold by value, so `item` never refers to an element of the list
// being erased.
template <class Item>
void AnnounceAndRemove(ItemList<Item>& list, const std::shared_ptr<Item>& item,
                       const Event<int>& onDelete) {
  const int index = IndexOfItem(list, item.get());
  if (index < 0) return;
  onDelete.Raise(index);
  std::erase(list, item);
}

// On an empty list `at` throws before anything is changed or raised. The copied pointer keeps the
// item alive once its entry is erased.
template <class Item>
std::shared_ptr<Item> TakeFirst(ItemList<Item>& list, const Event<>& onTaken) {
  std::shared_ptr<Item> first = list.at(0);
  list.erase(list.begin());
  onTaken.Raise();
  return first;
}

}  // namespace

const ItemList<GimloInfo>& GeneralBagGimlo::GimloBag() { return Bag().GimloInfoList; }

void GeneralBagGimlo::Add(GimloPtr gimloInfo) {
  Bag().GimloInfoList.push_back(std::move(gimloInfo));
}

void GeneralBagGimlo::Delete(GimloPtr gimloInfo) {
  AnnounceAndRemove(Bag().GimloInfoList, gimloInfo, OnDeleteGimloListener);
}

const ItemList<GimloCaseInfo>& GeneralBagGimloCase::CaseBag() { return Cases(); }

void GeneralBagGimloCase::Add(GimloCasePtr gimloCaseInfo) {
  if (CaseOverLimit()) return;
  Cases().push_back(std::move(gimloCaseInfo));
  FireCountChange();
}

void GeneralBagGimloCase::Delete(GimloCasePtr gimloCaseInfo) {
  gimloCaseInfo->OnDestroyAction();
  // The number of erased entries decides about the event, so a case that was not in the list
  // causes no count change.
  if (std::erase(Cases(), gimloCaseInfo) > 0) FireCountChange();
}

void GeneralBagGimloCase::ChangeAllInfo(ItemList<GimloCaseInfo> newList) {
  Cases() = std::move(newList);
  // One event covers the whole replacement, however many cases it brings.
  FireCountChange();
}

const ItemList<HaniwaInfo>& GeneralBagHaniwa::HaniwaBag() { return Ruin().bagHaniwaList; }

void GeneralBagHaniwa::Add(HaniwaPtr haniwaInfo) {
  // The pointer is copied and not moved, because the two counters below still read the ids through
  // it.
  Ruin().bagHaniwaList.push_back(haniwaInfo);
  CountOneMore(Ruin().GetHaniwaHead.at(haniwaInfo->headID));
  CountOneMore(Ruin().GetHaniwaBody.at(haniwaInfo->bodyID));
}

void GeneralBagHaniwa::Delete(HaniwaPtr haniwaInfo) {
  AnnounceAndRemove(Ruin().bagHaniwaList, haniwaInfo, OnDeleteHaniwaListener);
}

const ItemList<AmuletInfo>& GeneralBagAmulet::BagList() { return Bag().AmuletInfoList; }

void GeneralBagAmulet::Add(AmuletPtr amuletInfo) {
  Bag().AmuletInfoList.push_back(amuletInfo);
  // The first ore of the material list picks the counter, so the list must not be empty.
  CountOneMore(
      SaveManager::saveDataStatistics->GetAmulets.at(amuletInfo->materialOresIDList.at(0)));
}

void GeneralBagAmulet::Remove(AmuletPtr amuletInfo) {
  AnnounceAndRemove(Bag().AmuletInfoList, amuletInfo, OnDeleteAmuletListener);
}

const ItemList<OreTreeCaseInfo>& GeneralBagOreTreeCase::OreTreeCaseList() {
  return Bag().OreTreeCaseInfoList;
}

void GeneralBagOreTreeCase::AddCase(OreTreeCasePtr oreTreeCase) {
  Bag().OreTreeCaseInfoList.push_back(std::move(oreTreeCase));
}

void GeneralBagOreTreeCase::DeleteCase(OreTreeCasePtr oreTreeCase) {
  AnnounceAndRemove(Bag().OreTreeCaseInfoList, oreTreeCase, OnDeleteOreTreeCaseListener);
}

// `GetCase` throws for an index outside the list, whereas the overload that takes a pointer
// ignores an unknown case.
void GeneralBagOreTreeCase::DeleteCase(int index) { DeleteCase(GetCase(index)); }

const ItemList<ArtifactInfo>& GeneralBagArtifact::BagList() { return Ruin().bagArtifactList; }

void GeneralBagArtifact::Add(ArtifactPtr artifactInfo) {
  Ruin().bagArtifactList.push_back(std::move(artifactInfo));
  OnChangeCountListener.Raise();
}

ArtifactPtr GeneralBagArtifact::Use() {
  return TakeFirst(Ruin().bagArtifactList, OnChangeCountListener);
}

void GeneralBagArtifact::RemoveByCount(int count) {
  ItemList<ArtifactInfo>& list = Ruin().bagArtifactList;
  // The clamp keeps the end iterator inside the list: with 3 artifacts held, a count of 5 removes
  // 3 and a count of -1 removes none. The event follows in either case.
  list.erase(list.begin(), list.begin() + std::clamp(count, 0, GetSum()));
  OnChangeCountListener.Raise();
}

const ItemList<GhostInfo>& GeneralBagGhost::GhostList() { return Ruin().followGhostList; }

void GeneralBagGhost::Add(GhostRank ghostRank) {
  Ruin().followGhostList.push_back(std::make_shared<GhostInfo>(ghostRank));
  OnAddListener.Raise();
}

GhostPtr GeneralBagGhost::Use() { return TakeFirst(Ruin().followGhostList, OnUseListener); }

void GeneralBagGhost::RemoveAll() {
  Ruin().followGhostList.clear();
  OnRemoveAllListener.Raise();
}

void GeneralBagGhost::SwapPos() {
  ItemList<GhostInfo>& queue = Ruin().followGhostList;
  // With fewer than two ghosts the order cannot change, so no event is raised.
  if (queue.size() < 2) return;
  // Ghosts A, B, C become B, C, A.
  std::ranges::rotate(queue, queue.begin() + 1);
  OnSwapListener.Raise();
}

int GeneralBagTreasureBox::GetBoxCount() { return static_cast<int>(Bag().BoxInfoList.size()); }

StorageBoxInfo GeneralBagTreasureBox::GetBoxInfo(int index) { return Bag().BoxInfoList.at(index); }

void GeneralBagTreasureBox::AddBox(BoxRank boxRank, int getYPos) {
  Bag().BoxInfoList.push_back({boxRank, getYPos});
  // The box has already been appended, so the count less one is its index.
  OnAddBoxListener.Raise(GetBoxCount() - 1, boxRank);
  CountOneMore(SaveManager::saveDataStatistics->GetChestCount.at(static_cast<int>(boxRank)),
               kChestCountCap);
}

void GeneralBagTreasureBox::RemoveBox(int index) {
  if (index < 0 || index >= GetBoxCount()) return;
  // Later boxes move down by one, so an index kept from before is out of date after this.
  Bag().BoxInfoList.erase(Bag().BoxInfoList.begin() + index);
  OnRemoveBoxListener.Raise(index);
}

StorageBoxInfo GeneralBagTreasureBox::UseLastBox() {
  const int last = GetBoxCount() - 1;
  // In an empty bag `last` is -1 and this read throws, before `RemoveBox` could ignore the index.
  // The box is copied here because the removal destroys the entry.
  const StorageBoxInfo box = GetBoxInfo(last);
  RemoveBox(last);
  return box;
}

void GeneralBagTreasureBox::RemoveAllBox() { Bag().BoxInfoList.clear(); }

}  // namespace game
