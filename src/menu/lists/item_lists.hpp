/*
 * Declares one list class for each kind of item, along with the sorts it offers. Each class fills
 * in the three questions that `homeBagListBase` asks while building its list: the items, the sort
 * names and the sort key. Opening, selecting and filtering are inherited.
 */
#pragma once

#include "menu/lists/home_bag_list.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/ore_tree_case_info.hpp"

namespace game {

// What each list's sort button cycles through.
enum class GimloListSortType { Get, Cost, Atk, Star, EnchaCount, Favorite };
// As in the other enums, `Get` has to stay first, since the shared code treats sort 0 as the order
// of getting. The names matter too: they end up in caption keys such as "Order_GridCount".
enum class GimloCaseListSortType { Get, Cost, GridCount, Enchant, Favorite };
enum class HaniwaListSortType { Get, Lv, Enchant, Favorite };
// `Favorite` comes second here and last in the other enums, which works because the shared code
// looks for it by name.
enum class AmuletListSortType { Get, Favorite, Star, BonusEffect };
enum class OreTreeCaseListSortType { Get, GridCount, ActiveTarget, Favorite };

class bagGimloList final : public homeBagList<GimloInfo> {
 protected:
  std::vector<Item> BagItems() const override;
  std::vector<std::string_view> SortNames() const override;
  SortKey KeyOf(const IDataFavorite& item, int sortType) const override;
};

class bagGimloCaseList final : public homeBagList<GimloCaseInfo> {
 protected:
  std::vector<Item> BagItems() const override;
  std::vector<std::string_view> SortNames() const override;
  SortKey KeyOf(const IDataFavorite& item, int sortType) const override;
};

// The only list with display state of its own, a flag that its rows read back while they are
// drawn.
class bagHaniwaList final : public homeBagList<HaniwaInfo> {
 public:
  /// Shows on every slot how often the coin smith has changed its haniwa.
  void SetChangeCountTextsActive(bool judge);
  // Asked by `bagHaniwaListSlot` each time it draws an item.
  bool ChangeCountTextsActive() const { return changeCountTextsActive_; }

 protected:
  std::vector<Item> BagItems() const override;
  std::vector<std::string_view> SortNames() const override;
  SortKey KeyOf(const IDataFavorite& item, int sortType) const override;

 private:
  // Belongs to the shared list, so it outlasts closing and stays until it is set again.
  bool changeCountTextsActive_ = false;
};

class bagAmuletList final : public homeBagList<AmuletInfo> {
 protected:
  std::vector<Item> BagItems() const override;
  std::vector<std::string_view> SortNames() const override;
  SortKey KeyOf(const IDataFavorite& item, int sortType) const override;
};

class bagOreTreeCaseList final : public homeBagList<OreTreeCaseInfo> {
 protected:
  std::vector<Item> BagItems() const override;
  std::vector<std::string_view> SortNames() const override;
  SortKey KeyOf(const IDataFavorite& item, int sortType) const override;
};

}  // namespace game
