/*
 * Runs the screen on which ores are placed, from the chosen case to the payment. Opening prepares
 * the stage, the bag and the price; the stage then reports each change, which frees or locks the
 * create button and shows or hides the full-set mark. Backing out returns the ores and reopens the
 * chooser, while creating charges the coins and passes the material to the result screen.
 */
#include "base/smith/maker/set_gimlo_ore_menu.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "base/smith/maker/create_gimlo_menu.hpp"
#include "base/smith/maker/gimlo_maker_stage.hpp"
#include "base/smith/maker/ore_carrier.hpp"
#include "base/smith/maker/smith_ore_bag.hpp"
#include "base/smith/maker/tutorial_info_limit.hpp"
#include "base/smith/result/complete_create_menu.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/multi_tap_panel.hpp"
#include "engine/text/label.hpp"
#include "menu/placing/ore_board.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

// How many gimlos the player has made before these are explained.
constexpr int kGroupTutorialFrom = 5;
constexpr int kReverseTutorialFrom = 9;

// At most one of the first three is queued: with 1 gimlo made it is the attack, even if an enchant
// task is unlocked; with 3 made the group needs such a task, and from 5 on it does not.
void QueueStageTutorials(int createdCount, bool hasBonusEnchant) {
  const auto& tasks = SaveManager::saveDataGeneral->lastEnchantTaskUnlocked;
  if (createdCount == 0) {
    TutorialManager::PlayTutorial(TutorialName::GimloSmithSetOre, 1);
  } else if (createdCount == 1) {
    TutorialManager::PlayTutorial(TutorialName::SmithDecideAtk, 1);
  } else if (createdCount >= kGroupTutorialFrom || std::ranges::count(tasks, true) > 0) {
    TutorialManager::PlayTutorial(TutorialName::EnchantGroup, 1);
  }
  if (hasBonusEnchant) {
    TutorialManager::PlayTutorial(TutorialName::GimloSmithEnchantedGimloCaseNew, 1);
  }
  if (createdCount >= kReverseTutorialFrom &&
      !TutorialManager::TutorialPlayed(TutorialName::SetOreReverseTap)) {
    TutorialManager::PlayTutorial(TutorialName::SetOreReverseTap, 1);
    // Marks the rotate tutorial as played along with this one, without queuing it.
    TutorialManager::TutorialPlayed(TutorialName::SetOreRotateTap) = true;
  }
}

}  // namespace

void setGimloOreMenu::OnCreate() {
  backButton->OnClickListener.Subscribe(this, &setGimloOreMenu::CloseMenu);
  createButton->OnClickListener.Subscribe(this, &setGimloOreMenu::OnClickCreate);
}

void setGimloOreMenu::OpenMenu(const GimloCasePtr& gimloCase) {
  QueueStageTutorials(SaveManager::saveDataStatistics->CreatedGimloCount,
                      gimloCase->HasBonusEnchant());
  gimloMakerStage->SetStage(gimloCase);
  oreBag->SetOreBag();
  // The new stage holds no ore yet; ChangeSetOreCount frees the button once one is placed.
  createButton->SetInteractable(false);
  requiredCoin_ = gimloCase->SmithPrice();
  coinCountText->SetText(fmt::format("<sprite=0>{}", requiredCoin_));
  fullSetOb->SetActive(false);
  tutorialInfoLimit->SetLimit();
  GetNode().SetActive(true);
  MultiTapPanel::Entity().SetMuititapMode(true);
}

void setGimloOreMenu::CloseMenu() {
  DeactiveMenu();
  // Returns the ores on the board; the one still in the hand is not among them and goes back
  // through HandToEmpty.
  gimloMakerStage->CloseMenu(false);
  chooseGimloCaseMenu->OpenMenu(true);
  oreCarrier->HandToEmpty();
}

void setGimloOreMenu::DeactiveMenu() {
  GetNode().SetActive(false);
  MultiTapPanel::Entity().SetMuititapMode(false);
}

void setGimloOreMenu::OnClickCreate() {
  // A price below 1 is raised to 1, and the check, the charge and the result screen all use the
  // raised value.
  requiredCoin_ = std::max(requiredCoin_, 1);
  if (!GeneralBagCoin::HaveEnoughCoin(requiredCoin_)) {
    SoundManager::PlayCancel();
    return;
  }
  SoundManager::PlayButton();
  GeneralBagCoin::UseCoin(requiredCoin_);
  DeactiveMenu();
  // The mark's active state doubles as the record of a full board, so there is no separate flag to
  // keep in step.
  completeCreateMenu->fullSetMode = fullSetOb->IsActive();
  completeCreateMenu->OpenMenu(gimloMakerStage->GetGimloMatInfo(), requiredCoin_);
  // Last, because it clears the board that GetGimloMatInfo has just read; true means the ores are
  // spent and do not return to the bag.
  gimloMakerStage->CloseMenu(true);
}

void setGimloOreMenu::ChangeSetOreCount(const std::vector<SetOreInfo>& setOres) {
  // Uses the same test as GetGimloMatInfo, so the button is free only when the material will hold
  // at least one ore. Other pieces alone do not count.
  createButton->SetInteractable(
      std::ranges::any_of(setOres, [](const SetOreInfo& ore) { return ore.oreData->DataID > 0; }));
}

void setGimloOreMenu::SetFullSetMode(bool full) {
  fullSetOb->SetActive(full);
  // The stage calls this after a lift as well, but a board that has just lost an ore is not full,
  // so the sound marks the placement that fills it.
  if (full) SoundManager::PlayOneShot(SoundList::Entity().caseFullSet);
}

}  // namespace game
