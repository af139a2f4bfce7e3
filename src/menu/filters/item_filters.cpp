/*
 * Decides whether an item of a bag list passes the choices made in that list's filter window. Each
 * override casts the item to its own type without a check, so a filter may only be asked about
 * items of its own list. Where a window has two sections, an item must satisfy both.
 */
#include "menu/filters/item_filters.hpp"

#include "state/items/amulet_info.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/haniwa_info.hpp"

namespace game {

bool bagGimloListFilter::FilterInListConditions(const IDataFavorite& item) const {
  const auto& enchants = static_cast<const GimloInfo&>(item).gimloEnchantStats;
  // Tested before "all", so a gimlo without enchants fails even when everything is selected.
  if (enchants.empty()) return false;
  if (filterSectionEnchant->AllButtonSelected()) return true;
  int chosen = 0;
  // Each match adds 1, repeated ids included: enchants 3, 3 and 5 with only 3 chosen give 2 of 3.
  for (const EnchantStats& enchant : enchants)
    chosen += filterSectionEnchant->IsSelected(enchant.id);
  return enchaAndOnlyButton->Passes(chosen, static_cast<int>(enchants.size()));
}

bool bagGimlocaseListFilter::FilterInListConditions(const IDataFavorite& item) const {
  const auto& gimloCase = static_cast<const GimloCaseInfo&>(item);
  // A case without an enchant fails whatever is selected, and its `bEnSts` is not read.
  return gimloCase.hasBEn && filterSectionEnchant->IsSelected(gimloCase.bEnSts.id);
}

void bagHaniwaListFilter::InitSetFilter(Label& listFilterButtonText, CustomButton& filterButton) {
  bagListFilterBase::InitSetFilter(listFilterButtonText, filterButton);
  haniwaAndOnlyButton->OnButtonClickListener.Subscribe(
      this, [this] { SetFilterSectionsSize(filterSectionSizeTop, false); });
}

bool bagHaniwaListFilter::FilterInListConditions(const IDataFavorite& item) const {
  const auto& haniwa = static_cast<const HaniwaInfo&>(item);
  // Until this section is edited, haniwas without an enchant get through; afterwards they are
  // dropped.
  if (filterSectionEnchant->IsEditted() &&
      !(haniwa.hasBEn && filterSectionEnchant->IsSelected(haniwa.bEn.id))) {
    return false;
  }
  if (filterSectionHaniwastats->AllButtonSelected()) return true;
  // Head and body count separately. With only Luck chosen, a Luck head on a Speed body gives 1 of
  // 2.
  const int chosen = filterSectionHaniwastats->IsChosen(haniwa.HeadData()->statsType) +
                     filterSectionHaniwastats->IsChosen(haniwa.BodyData()->statsType);
  return haniwaAndOnlyButton->Passes(chosen, 2);
}

bool bagAmuletListFilter::FilterInListConditions(const IDataFavorite& item) const {
  const auto& amulet = static_cast<const AmuletInfo&>(item);
  return (filterSectionAmuletLooks->AllButtonSelected() ||
          filterSectionAmuletLooks->IsChosen(amulet)) &&
         (filterSectionAmuletEffect->AllButtonSelected() ||
          filterSectionAmuletEffect->IsChosen(amulet));
}

}  // namespace game
