/*
 * Lets the player step through the ruin ranks and shows what the chosen one means. The choice
 * lives in `displayRuinRank_`, apart from the saved rank, until the menu reads it to make a new
 * ruin. Each press of an arrow goes through Choose, which redraws the whole window with
 * UpdateInfo.
 */
#include "base/ground_maker/ruin_info_window.hpp"

#include "base/end_orb_shop/end_orb_shop_menu.hpp"
#include "core/buttons/custom_button.hpp"
#include "engine/text/label.hpp"
#include "ground/tuning/curse_info.hpp"
#include "ground/tuning/ruin_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {

void groundMakerRuinInfoWindow::InitSet() {
  displayRuinRank_ = SaveManager::saveDataGroundOtherRuin->ruinRank;
  // Neither step checks its bounds. The range from 1 to the highest rank is kept by UpdateInfo,
  // which disables the arrow at either end.
  downButton->OnClickListener.Subscribe(this, [this] { Choose(displayRuinRank_ - 1); });
  upButton->OnClickListener.Subscribe(this, [this] { Choose(displayRuinRank_ + 1); });
}

void groundMakerRuinInfoWindow::UpdateInfo() {
  const SaveDataGroundOtherRuin& ruin = *SaveManager::saveDataGroundOtherRuin;
  downButton->SetInteractable(displayRuinRank_ > 1);
  upButton->SetInteractable(displayRuinRank_ < ruin.MaxRuinRank());
  displayRankLocStrEvent->SetVariable("Rank", displayRuinRank_);
  currentRankLocStrEvent->SetVariable("Rank", ruin.ruinRank);
  for (int i = 0; i < kStarCount; ++i) {
    // With rank 3 chosen and 5 the highest, the first three stars are lit, the next two are plain
    // and the last five are locked.
    starObs[i]->SetActive(i < displayRuinRank_);
    starLockObs[i]->SetActive(i >= ruin.MaxRuinRank());
  }
  gearLocStrEvent->SetVariable("Aim", RuinInfo::Entity().DifficultyGearCout(displayRuinRank_))
      .SetVariable("Have", buildingMenu_EndOrbShop::BoundOrbCount());
  ShowCurse();
  ShowRewards();

  // `at` throws if there is no entry, so the counts must cover each rank that can be chosen.
  const int clears = SaveManager::saveDataRuin->ruinClearCounts.at(displayRuinRank_);
  clearCountOb->SetActive(clears > 0);
  clearCountText->SetVariable("Count", clears);
}

void groundMakerRuinInfoWindow::Choose(int rank) {
  displayRuinRank_ = rank;
  UpdateInfo();
}

void groundMakerRuinInfoWindow::ShowCurse() {
  const StageCurseData& curse = CurseInfo::GetStageCurseData(displayRuinRank_);
  // The same value goes to both labels, since only one of the two blocks is visible and each has
  // its own copy of the line.
  curseHpMultiLocStrEvent0->SetVariable("Value", curse.hpMultiPerCurse);
  curseHpMultiLocStrEvent1->SetVariable("Value", curse.hpMultiPerCurse);
  curseGetMultiLocStrEvent->SetVariable("Value", curse.curseMulti);
  // A curse multiplier of exactly 1 still counts as normal; 1.5 would show the hard block with its
  // extra line.
  curseObNormal->SetActive(curse.curseMulti <= 1);
  curseObHard->SetActive(curse.curseMulti > 1);
}

void groundMakerRuinInfoWindow::ShowRewards() {
  const RuinInfo& info = RuinInfo::Entity();
  rewardLvLocStrEvent->SetVariable("Level", info.RewardLv(displayRuinRank_));
  // The green chance governs the box around both notes, so the gold note appears only when that
  // chance is above 0 as well. Within the box, gold takes the place of green.
  rewardObHard->SetActive(info.GhostRankUpPersGreen(displayRuinRank_) > 0);
  const bool gold = info.GhostRankUpPersGold(displayRuinRank_) > 0;
  greenOb->SetActive(!gold);
  goldOb->SetActive(gold);
}

}  // namespace game
