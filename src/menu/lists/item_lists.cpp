/*
 * Tells the shared list code, for each kind of item, which bag to read, what its sorts are called
 * and which key an item has under each. The sort number handed to `KeyOf` is a position in
 * `SortNames`, cast back to the enum, so names and enumerators must stay in the same order. The
 * keys are sorted from the greatest down, which is why values that should rise are negated.
 */
#include "menu/lists/item_lists.hpp"

#include <limits>

#include "core/util/enum_method.hpp"
#include "menu/lists/list_rows.hpp"
#include "state/inventory/general_bag_items.hpp"

namespace game {
namespace {

using Items = std::vector<homeBagListBase::Item>;
using Names = std::vector<std::string_view>;
using Key = std::pair<int, int>;

// Makes a separate vector of base-type pointers, which the list may then filter and reorder
// freely.
template <class T>
Items Copy(const ItemList<T>& bag) {
  return {bag.begin(), bag.end()};
}

template <class SortType>
Names NamesOf() {
  return {kEnumNames<SortType>.begin(), kEnumNames<SortType>.end()};
}

// With the second number fixed at 0, items of equal value tie and keep their bag order.
Key By(int value) { return {value, 0}; }

/// The lowest id first and within it the highest level; items without an enchant come last.
Key ByEnchant(bool has, const EnchantStats& enchant) {
  // Level 3 of id 2 gives (-2, 3), level 1 of it (-2, 1) and level 9 of id 5 (-5, 9), and they are
  // listed in that order. The smallest int puts items without an enchant below them all.
  return has ? Key(-enchant.id, enchant.lv) : By(std::numeric_limits<int>::min());
}

/// Totems by id, then enchants by id, then curses, then amulets without a bonus.
int EffectValue(const AmuletInfo& amulet) {
  // Totems use their plain index and enchants start at 100, so the groups stay apart while totem
  // indices are below 100 and enchant indices below 99.
  constexpr int kEnchantStep = 100;
  constexpr int kCursed = 10000;
  // Tested before the bonus, so a cursed amulet sorts with the curses whatever bonus it carries.
  if (amulet.curseState == AmuletInfo::CurseState::Curse) return kCursed;
  switch (amulet.bonusEffectType) {
    case AmuletInfo::BonusEffectType::Enchant:
      return kEnchantStep * (amulet.effectTileBonusIndex + 1);
    case AmuletInfo::BonusEffectType::Totem:
      return amulet.effectTileBonusIndex;
    default:
      return kCursed + 1;
  }
}

}  // namespace

Items bagGimloList::BagItems() const { return Copy(GeneralBagGimlo::GimloBag()); }
Names bagGimloList::SortNames() const { return NamesOf<GimloListSortType>(); }

Key bagGimloList::KeyOf(const IDataFavorite& item, int sortType) const {
  // The cast is unchecked and relies on `BagItems` returning nothing but this list's own type. The
  // other `KeyOf` methods rest on the same rule.
  const auto& gimlo = static_cast<const GimloInfo&>(item);
  switch (static_cast<GimloListSortType>(sortType)) {
    case GimloListSortType::Cost:
      return By(gimlo.Cost);
    case GimloListSortType::Atk:
      return By(gimlo.Atk);
    case GimloListSortType::Star:
      return By(gimlo.Rank);
    case GimloListSortType::EnchaCount:
      return By(static_cast<int>(gimlo.gimloEnchantStats.size()));
    default:
      // The favourite sort: a marked item counts as 1 and an unmarked one as 0, so marked ones
      // come first. `Get` would land here too, but `SortDataList` deals with it before asking for
      // keys.
      return By(gimlo.Favorite());
  }
}

Items bagGimloCaseList::BagItems() const { return Copy(GeneralBagGimloCase::CaseBag()); }
Names bagGimloCaseList::SortNames() const { return NamesOf<GimloCaseListSortType>(); }

Key bagGimloCaseList::KeyOf(const IDataFavorite& item, int sortType) const {
  const auto& gimloCase = static_cast<const GimloCaseInfo&>(item);
  switch (static_cast<GimloCaseListSortType>(sortType)) {
    case GimloCaseListSortType::Cost:
      return By(gimloCase.baseCost);
    case GimloCaseListSortType::GridCount:
      return By(gimloCase.OpenGridCount());
    case GimloCaseListSortType::Enchant:
      // Passes the flag along, so the enchant's values are used only when the case has one.
      return ByEnchant(gimloCase.hasBEn, gimloCase.bEnSts);
    default:
      return By(gimloCase.Favorite());
  }
}

Items bagHaniwaList::BagItems() const { return Copy(GeneralBagHaniwa::HaniwaBag()); }
Names bagHaniwaList::SortNames() const { return NamesOf<HaniwaListSortType>(); }

Key bagHaniwaList::KeyOf(const IDataFavorite& item, int sortType) const {
  const auto& haniwa = static_cast<const HaniwaInfo&>(item);
  switch (static_cast<HaniwaListSortType>(sortType)) {
    case HaniwaListSortType::Lv:
      return By(haniwa.LvSum());
    case HaniwaListSortType::Enchant:
      return ByEnchant(haniwa.hasBEn, haniwa.bEn);
    default:
      return By(haniwa.Favorite());
  }
}

void bagHaniwaList::SetChangeCountTextsActive(bool judge) {
  changeCountTextsActive_ = judge;
  // Rows in view are not drawn again by themselves, so an open list needs this to show the change.
  // A closed one picks the flag up when it is next opened.
  if (IsOpen()) rows->Redraw();
}

Items bagAmuletList::BagItems() const { return Copy(GeneralBagAmulet::BagList()); }
Names bagAmuletList::SortNames() const { return NamesOf<AmuletListSortType>(); }

Key bagAmuletList::KeyOf(const IDataFavorite& item, int sortType) const {
  const auto& amulet = static_cast<const AmuletInfo&>(item);
  switch (static_cast<AmuletListSortType>(sortType)) {
    case AmuletListSortType::Star:
      return By(amulet.maxPowerCount);
    case AmuletListSortType::BonusEffect:
      // Negated to put the lowest effect value first: totem 3 gives -3, the first enchant -100, a
      // curse -10000 and no bonus -10001. Within one effect, the amulet with more effect tiles
      // comes first.
      return {-EffectValue(amulet), static_cast<int>(amulet.effectTilePosList.size())};
    default:
      return By(amulet.Favorite());
  }
}

Items bagOreTreeCaseList::BagItems() const {
  return Copy(GeneralBagOreTreeCase::OreTreeCaseList());
}
Names bagOreTreeCaseList::SortNames() const { return NamesOf<OreTreeCaseListSortType>(); }

Key bagOreTreeCaseList::KeyOf(const IDataFavorite& item, int sortType) const {
  const auto& treeCase = static_cast<const OreTreeCaseInfo&>(item);
  switch (static_cast<OreTreeCaseListSortType>(sortType)) {
    case OreTreeCaseListSortType::GridCount:
      return By(treeCase.OpenedGridCount());
    case OreTreeCaseListSortType::ActiveTarget:
      // Sorts by how many entries the list of set ores has, not by which ores they are.
      return By(static_cast<int>(treeCase.GetSettedOreList().size()));
    default:
      return By(treeCase.Favorite());
  }
}

}  // namespace game
