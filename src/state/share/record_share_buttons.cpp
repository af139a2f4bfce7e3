/*
 * Each Prepare first fills the button's own labels from saved data or from the window's labels,
 * then returns the share text with its values put in. The window's labels must therefore be up to
 * date before a share begins.
 */
#include "state/share/record_share_buttons.hpp"

#include <fmt/format.h>

#include "core/data/bless/ore_bless_data.hpp"
#include "engine/text/label.hpp"
#include "state/save/save_manager.hpp"

namespace game {

LocString shareButtonOreTreeLv::Prepare() {
  const int level = OreBlessData::BlessLvSum();
  lvText->SetText(LocString("TwitterShare", "Share_OreTree_Level").With("Value", level));
  return textLocString.With("Value", level);
}

void shareButtonRepeatClear::SetTexts() {
  const auto& chests = SaveManager::saveDataGeneral->repearClear_getChestsCount;
  // Label i shows chest count i, so the saved list needs at least as many entries as there are
  // labels.
  for (size_t i = 0; i < boxCountTexts.size(); ++i) {
    boxCountTexts[i]->SetText(fmt::format("×{}", chests[i]));
  }
  oreCountText->SetText(oreCountTextBase->Text());
  timeText->SetText(timeTextBase->Text());
}

LocString shareButtonRepeatClear::Prepare() {
  SetTexts();
  return textLocString.With("Count", SaveManager::saveDataStatistics->ReachToDeepestHeightCount);
}

LocString shareButtonRuin::Prepare() {
  const int rank = SaveManager::saveDataGroundOtherRuin->ruinRank;
  // The rank is used directly as the position, with no offset.
  const int clears = SaveManager::saveDataRuin->ruinClearCounts.at(rank);
  // The label stays blank up to the first clear. After that an active ore count label takes
  // precedence, and the number of clears is shown only when that label is inactive.
  if (clears <= 1) {
    showText->SetText("");
  } else if (getOreCountText->GetNode().IsActive()) {
    showText->SetText(getOreCountText->Text());
  } else {
    showText->SetText(LocString("TwitterShare", "Share_Ruin_Count").With("Count", clears));
  }
  if (clears == 1) return textLocString.With("Rank", rank);
  return textHighLocString.With("Rank", rank).With("Count", clears);
}

void shareButtonTime::SetText() { timeText->SetText(timeTextBase->Text()); }

LocString shareButtonTime::Prepare() {
  SetText();
  return textLocString.With("Value", timeTextBase->PlainText());
}

}  // namespace game
