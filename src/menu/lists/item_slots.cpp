/*
 * Copies one item's values into the labels and pictures of a row, for each of the five kinds. A
 * row passes from item to item while the list scrolls, so every optional part has to be switched
 * off as well as on. The methods run from `Show`, after the favourite mark has been set.
 */
#include "menu/lists/item_slots.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "core/links/catalog_links.hpp"
#include "core/text/text_variables.hpp"
#include "engine/text/label.hpp"
#include "menu/cards/gimlo_slot_display.hpp"
#include "menu/cards/haniwa_slot_display.hpp"
#include "menu/cards/preset_badge.hpp"
#include "menu/lists/item_lists.hpp"
#include "state/items/views/amulet_case_view.hpp"
#include "state/items/views/amulet_power_star.hpp"
#include "state/items/views/amulet_stats_display.hpp"
#include "state/items/views/item_views.hpp"

namespace game {

void bagGimloListSlot::UpdateDisplay(const GimloInfo& info) {
  gimloSlotDisplay->UpdateDisplay(info);
}

void bagGimloCaseListSlot::UpdateDisplay(const GimloCaseInfo& info) {
  caseGridImage->SetDisplay(info);
  priceText->SetText(std::to_string(info.SmithPrice()));
  cost->SetCost(info.baseCost);
  gridCountText->SetText(std::to_string(info.OpenGridCount()));
  // Hidden when there is no enchant, as the label may still hold the text of the row's former
  // item.
  enchantText->GetNode().SetActive(info.hasBEn);
  if (info.hasBEn) enchantText->SetVariable("Value", info.bEnSts.GetLocVar_Enchant(true));
}

void bagHaniwaListSlot::UpdateDisplay(const HaniwaInfo& info) {
  haniwaSlotDisplay->UpdateDisplay(info);
  setMark->SetActive(info.IsEquipped());
  // Counts from 1 on screen: a stored 0 is shown as 1.
  setText->SetVariable("Value", info.equipStats + 1);
  ShowPresetOf(*mysetText, info);
  changeCountText->SetVariable("Count", info.coinSmithCount);
  // Read at each drawing, so a change of the flag shows only after the rows are redrawn.
  changeCountText->GetNode().SetActive(list->ChangeCountTextsActive());
}

// Collects the indices of the sums that are not 0 and sorts those by their sums, so each sum stays
// tied to its stat. Sums of 0, -2, 3, 0, 3 leave indices 1, 2, 4, which are put in the order 2, 4,
// 1. If all sums are 0 the line is empty.
std::string bagAmuletListSlot::StatLine(const AmuletInfo& info) {
  const auto sums = info.EachStatValueSums();
  std::vector<int> entries;
  for (int i = 0; i < std::ssize(sums); ++i) {
    if (sums[i] != 0) entries.push_back(i);
  }
  std::ranges::stable_sort(entries, std::greater(), [&](int i) { return sums[i]; });

  std::string line;
  for (const int i : entries) {
    // The sums may run past one round of stats; the remainder leads index `kStatCount` + 1 back to
    // stat 1.
    const auto stat = static_cast<AmuletStat>(i % AmuletInfo::kStatCount);
    // The sign is told by the sprite, so -2 becomes the "Down" sprite with ×2. The spaces go
    // between entries, not before the first.
    line += fmt::format("{}{}<sprite name=Stats{}> ×{}", line.empty() ? "" : "    ",
                        AmuletStatExt::GetStatImgStr(stat), sums[i] > 0 ? "Up" : "Down",
                        std::abs(sums[i]));
  }
  return line;
}

void bagAmuletListSlot::UpdateDisplay(const AmuletInfo& info) {
  equippedOb->SetActive(info.isEquipped);
  ShowPresetOf(*mysetText, info);
  amuletPowerStar->SetDisplay(info);
  gridStaText->SetText(StatLine(info));
  materials->Show(info);
  grid->SetDisplay(info);
  amuletStatsDisplay->SetDisplay(info);
  picture->SetDisplay(info);
}

void bagOreTreeCaseListSlot::UpdateDisplay(const OreTreeCaseInfo& info) {
  caseImage->SetDisplay(info);
  targetText->SetText(info.GetOreTargetStr(true));
  targetLinks->SetIsFullSetted(info.isFullSetted);
  fullSetOb->SetActive(info.isFullSetted);
  equippedOb->SetActive(info.isEquipped);
  gridCountText->SetText(std::to_string(info.OpenedGridCount()));
  ShowPresetOf(*mysetText, info);
}

}  // namespace game
