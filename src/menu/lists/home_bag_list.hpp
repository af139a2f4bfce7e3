#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game.hpp"
#include "state/items/data_favorite.hpp"

namespace engine {
class ScrollView;
}

namespace game {

class bagListFilterBase;
class CustomButton;
class homeBagListSlotBase;
class ListRows;

/// The scrolling list from which a menu picks an owned item, with its sort, order, filter and
/// favourite buttons. All menus share one list of each kind; see `item_lists.hpp`.
class homeBagListBase : public Component {
 public:
  using Item = std::shared_ptr<IDataFavorite>;
  static constexpr auto Loc_TableLabel = "DataList";

  Ref<ListRows> rows;
  Ref<CustomButton> orderButton;
  Ref<CustomButton> sortButton;
  Ref<CustomButton> favoriteButton;
  Ref<CustomButton> filterButton;
  Ref<bagListFilterBase> bagListFilter;

  /// Going straight from one slot to another raises only the first of these.
  Event<> slotSelectedMethod;
  Event<> slotUnselectedMethod;

  /// Hides the list and drops the selection, silently, and both events' listeners. The sort, the
  /// order and the filter stay for the next menu.
  void CloseList();
  /// Call it after changing the bag or the condition. It drops the selection silently.
  void UpdateListWhileOpenList(bool resetPos = false);
  void OnClickSlot(int index);

  bool IsOpen() const { return whileListOpen_; }
  bool IsSlotSelected() const { return selectSlotIndex_ >= 0; }
  /// Null without a selection, and while the selected item is scrolled out of view.
  homeBagListSlotBase* GetSelectedSlot() const;
  /// The number of items listed.
  int SlotCount() const { return static_cast<int>(dataList_.size()); }
  ScrollView& Scroll() const;

 protected:
  using Condition = std::function<bool(const IDataFavorite&)>;
  /// Items are listed from the greatest key down; equal ones stay in the order they were got.
  using SortKey = std::pair<int, int>;

  /// The kind's items, oldest first.
  virtual std::vector<Item> BagItems() const = 0;
  /// The first sort is always "Get", the newest first, and needs no key.
  virtual std::vector<std::string_view> SortNames() const = 0;
  virtual SortKey KeyOf(const IDataFavorite& item, int sortType) const = 0;

  void Open(Node& listParent, Action selectMethod, Action unselectMethod, bool resetPos,
            Condition condition);
  void Focus(const IDataFavorite* item);
  const Item& ItemAt(int index) const { return dataList_.at(index); }
  Item SelectedItem() const { return IsSlotSelected() ? ItemAt(selectSlotIndex_) : nullptr; }
  void SetCondition(Condition condition) { inListConditions_ = std::move(condition); }

 private:
  void InitSet();
  void CreateDataList();
  void SortDataList();
  void Select(int index);
  void Unselect();
  void OnClickOrderButton();
  void OnClickSortButton();
  void OnClickFavButton();
  void UpdateButtons();

  std::vector<Item> dataList_;
  Condition inListConditions_;
  Ref<Node> defaultParent_;
  int selectSlotIndex_ = -1;
  int sortType_ = 0;
  bool orderReverse_ = false;
  bool initSet_ = true;
  bool whileListOpen_ = false;
};

/// The list of the items of type T.
template <class T>
class homeBagList : public homeBagListBase {
 public:
  /// False leaves an item out.
  using InListConditions = std::function<bool(const T&)>;

  /// Fills `listParent` with the list. The callbacks may be empty.
  void OpenList(Node& listParent, Action selectMethod, Action unselectMethod, bool resetPos = true,
                InListConditions inListConditions = nullptr) {
    Open(listParent, std::move(selectMethod), std::move(unselectMethod), resetPos,
         Widen(std::move(inListConditions)));
  }
  /// Follow it with `UpdateListWhileOpenList`.
  void SetInListConditions(InListConditions conditions) {
    SetCondition(Widen(std::move(conditions)));
  }
  /// Null without a selection.
  std::shared_ptr<T> GetSelectedInfo() const { return std::static_pointer_cast<T>(SelectedItem()); }
  std::shared_ptr<T> GetInfo(int index) const { return std::static_pointer_cast<T>(ItemAt(index)); }
  /// On a list that has just been opened: selects the item without a sound and scrolls it to the
  /// middle. Does nothing when it is not listed.
  void FocusTargetInfo(const std::shared_ptr<T>& info) { Focus(info.get()); }

 private:
  static Condition Widen(InListConditions test) {
    if (!test) return nullptr;
    return [test](const IDataFavorite& item) { return test(static_cast<const T&>(item)); };
  }
};

}  // namespace game
