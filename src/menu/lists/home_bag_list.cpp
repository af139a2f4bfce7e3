/*
 * Keeps a filtered and sorted copy of the bag in `dataList_` and remembers the selection as an
 * index into it, not as an item. Opening, sorting and filtering all end in
 * `UpdateListWhileOpenList`, which drops the selection, rebuilds the copy and then tells
 * `ListRows` the new count. The rows call back through `fillSlot` to draw the item at each index,
 * so the copy has to be ready before the count is set. Clicks come back the same way, as an index,
 * and reach the menu through the two selection events.
 */
#include "menu/lists/home_bag_list.hpp"

#include <algorithm>
#include <string>

#include "core/kit/buttons.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "menu/filters/bag_list_filter.hpp"
#include "menu/lists/home_bag_list_slot.hpp"
#include "menu/lists/list_rows.hpp"

namespace game {
namespace {

// `sortType_` is an index into `SortNames()`, and index 0 is the one sort done without keys.
constexpr int kSortByGet = 0;
// Compared by name because its index differs between lists: 1 for amulets, 3 for haniwa, 5 for
// gimlos.
constexpr std::string_view kSortByFavorite = "Favorite";

LocString ListText(std::string key) {
  return LocString(homeBagListBase::Loc_TableLabel, std::move(key));
}

}  // namespace

void homeBagListBase::InitSet() {
  // Cleared at the first opening, so that the listeners below are added once; a second round would
  // handle each click twice.
  initSet_ = false;
  // Read before `Open` moves the list into a menu, as `CloseList` hangs it back here.
  defaultParent_ = GetNode().Parent();
  // Runs whenever a row is given an index. The cursor is set both on and off, since a reused row
  // may still wear the one of its former item.
  rows->fillSlot = [this](homeBagListSlotBase& slot) {
    slot.Show(*ItemAt(slot.slotIndex));
    slot.SetSelectCursorActive(slot.slotIndex == selectSlotIndex_);
  };
  rows->OnClickSlotListener.Subscribe(this, &homeBagListBase::OnClickSlot);
  favoriteButton->OnClickListener.Subscribe(this, &homeBagListBase::OnClickFavButton);
  orderButton->OnClickListener.Subscribe(this, &homeBagListBase::OnClickOrderButton);
  sortButton->OnClickListener.Subscribe(this, &homeBagListBase::OnClickSortButton);

  bagListFilter->InitSetFilter(kit::CaptionOf(*filterButton), *filterButton);
  filterButton->OnClickListener.Subscribe(this, [this] { bagListFilter->Open(); });
  bagListFilter->OnCloseWithEditListener.Subscribe(this, [this] {
    // The menu must hear of it, or its decide button would act on nothing.
    Unselect();
    UpdateListWhileOpenList(true);
  });
}

void homeBagListBase::Open(Node& listParent, Action selectMethod, Action unselectMethod,
                           bool resetPos, Condition condition) {
  if (initSet_) InitSet();
  // A list still open in another menu is closed first, which removes that menu's listeners before
  // the new ones are added.
  if (whileListOpen_) CloseList();
  whileListOpen_ = true;
  inListConditions_ = std::move(condition);
  if (selectMethod) slotSelectedMethod.Subscribe(std::move(selectMethod));
  if (unselectMethod) slotUnselectedMethod.Subscribe(std::move(unselectMethod));
  // Placed in its parent before the update, because the rows measure the viewport when the count
  // is set.
  GetNode().SetParent(listParent, Node::Keep::Local).Fill().SetActive(true);
  UpdateListWhileOpenList(resetPos);
}

void homeBagListBase::CloseList() {
  if (!whileListOpen_) return;
  whileListOpen_ = false;
  // Calls `Select` and not `Unselect`, so no listener is told.
  Select(-1);
  GetNode().SetActive(false).SetParent(*defaultParent_, Node::Keep::Local);
  slotSelectedMethod.Clear();
  slotUnselectedMethod.Clear();
  inListConditions_ = nullptr;
}

void homeBagListBase::UpdateListWhileOpenList(bool resetPos) {
  if (!whileListOpen_) return;
  // The index would point to a different item once the list is rebuilt.
  Select(-1);
  CreateDataList();
  rows->SetCount(SlotCount());
  if (resetPos) rows->ScrollToTop();
}

homeBagListSlotBase* homeBagListBase::GetSelectedSlot() const {
  return rows->SlotAt(selectSlotIndex_);
}

ScrollView& homeBagListBase::Scroll() const { return *rows->scroll; }

void homeBagListBase::CreateDataList() {
  // Works on a copy in bag order, so the removals and the sort leave the bag as it is. With A, B,
  // C got in that order, the "Get" sort lists C, B, A, and the reversed order A, B, C.
  dataList_ = BagItems();
  if (inListConditions_) {
    std::erase_if(dataList_, [this](const Item& item) { return !inListConditions_(*item); });
  }
  if (bagListFilter->HaveEdittedComponent()) {
    std::erase_if(dataList_, [this](const Item& item) {
      return !bagListFilter->FilterInListConditions(*item);
    });
  }
  SortDataList();
  if (orderReverse_) std::ranges::reverse(dataList_);
}

void homeBagListBase::SortDataList() {
  if (sortType_ == kSortByGet) {
    // The bag comes oldest first, so turning it over gives the newest first. This early return is
    // why `KeyOf` is not asked for sort 0.
    std::ranges::reverse(dataList_);
    return;
  }
  using Entry = std::pair<SortKey, Item>;
  std::vector<Entry> entries;
  entries.reserve(dataList_.size());
  for (Item& item : dataList_) {
    // The key is taken in its own statement, before the item is moved from on the next line.
    const SortKey key = KeyOf(*item, sortType_);
    entries.emplace_back(key, std::move(item));
  }
  // Compares keys only, the first number before the second: (-2, 3) stands before (-2, 1), and
  // that before (-5, 9). Being stable, it leaves equal keys in bag order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.first > b.first; });
  for (size_t i = 0; i < entries.size(); ++i) dataList_[i] = std::move(entries[i].second);
}

// Takes -1 or an index inside `dataList_`; `UpdateButtons` reads the item with a checked access
// that throws on others. A selected row out of view has no slot, and `fillSlot` draws its cursor
// when it returns.
void homeBagListBase::Select(int index) {
  if (homeBagListSlotBase* slot = GetSelectedSlot()) slot->SetSelectCursorActive(false);
  selectSlotIndex_ = index;
  if (homeBagListSlotBase* slot = GetSelectedSlot()) slot->SetSelectCursorActive(true);
  UpdateButtons();
}

void homeBagListBase::Unselect() {
  if (!IsSlotSelected()) return;
  Select(-1);
  // Raised after the index is cleared, so a listener already finds nothing selected.
  slotUnselectedMethod.Raise();
}

void homeBagListBase::OnClickSlot(int index) {
  if (index < 0 || index >= SlotCount()) return;
  // A second click on the selected row takes the selection back.
  if (index == selectSlotIndex_) {
    Unselect();
    SoundManager::PlayOneShot(SoundList::Entity().unselectList);
    return;
  }
  Select(index);
  slotSelectedMethod.Raise();
  SoundManager::PlayOneShot(SoundList::Entity().selectList);
}

void homeBagListBase::Focus(const IDataFavorite* item) {
  const auto found = std::ranges::find(dataList_, item, &Item::get);
  if (found == dataList_.end()) return;
  const int index = static_cast<int>(found - dataList_.begin());
  Select(index);
  // The selected row need not have a slot yet: when this call fills one, `fillSlot` gives it the
  // cursor.
  rows->CentreOn(index);
  slotSelectedMethod.Raise();
}

void homeBagListBase::OnClickOrderButton() {
  SoundManager::PlaySubButton();
  // Must precede the turn: in a list of 10, index 2 would afterwards name the item that was at
  // index 7.
  Unselect();
  // Flipped before the list is rebuilt, because `CreateDataList` reads it.
  orderReverse_ = !orderReverse_;
  // Only the favourite sort reads the bag again, so that marks made since count; any other order
  // is the one on screen turned over.
  if (SortNames()[sortType_] == kSortByFavorite) {
    CreateDataList();
  } else {
    std::ranges::reverse(dataList_);
  }
  UpdateButtons();
  rows->SetCount(SlotCount());
}

void homeBagListBase::OnClickSortButton() {
  SoundManager::PlaySubButton();
  // Wraps to "Get" after the last sort: with 6 names, 5 is followed by 0.
  sortType_ = (sortType_ + 1) % static_cast<int>(SortNames().size());
  Unselect();
  UpdateListWhileOpenList(true);
}

void homeBagListBase::OnClickFavButton() {
  const Item item = SelectedItem();
  if (!item) return;
  // The row keeps its place even under the favourite sort, until the list is next rebuilt.
  item->SetFavorite(!item->Favorite());
  UpdateButtons();
  if (homeBagListSlotBase* slot = GetSelectedSlot()) slot->UpdateFavoriteMark(*item, true);
  const SoundList& sounds = SoundList::Entity();
  SoundManager::PlayOneShot(item->Favorite() ? sounds.setFavorite : sounds.setNotFavorite);
  // Raised again for the same item, so a listener may run several times during one selection.
  slotSelectedMethod.Raise();
}

void homeBagListBase::UpdateButtons() {
  // Builds keys such as "Order_Cost" for the sort button and "Order_Cost_Up" for the order button.
  // "_Up" goes with the unreversed order, which has the greatest key first.
  const std::string sortKey = "Order_" + std::string(SortNames()[sortType_]);
  kit::CaptionOf(*sortButton).SetText(ListText(sortKey));
  kit::CaptionOf(*orderButton).SetText(ListText(sortKey + (orderReverse_ ? "_Down" : "_Up")));

  const Item item = SelectedItem();
  favoriteButton->GetNode().SetActive(item != nullptr);
  if (!item) return;
  // The caption names what a click will do, so a marked item gets "FavoriteNo".
  kit::CaptionOf(*favoriteButton)
      .SetText(ListText(item->Favorite() ? "FavoriteNo" : "FavoriteYes"));
}

}  // namespace game
