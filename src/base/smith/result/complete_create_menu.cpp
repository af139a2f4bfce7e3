/*
 * Runs one creation from the first roll to the moment the gimlo is taken. `OpenMenu` fixes the
 * material and the enchant target, and each roll, first or repeated, passes through
 * `MenuOpenMethod`, which hides the old result, rolls, starts the animation and parks the outcome
 * in the save. `EndCreateAnim` then brings up the buttons: one takes the gimlo and closes the
 * menu, the other opens the window for another roll.
 */
#include "base/smith/result/complete_create_menu.hpp"

#include "base/smith/maker/create_gimlo_menu.hpp"
#include "base/smith/result/gimlo_create_anim.hpp"
#include "base/smith/result/gimlo_create_info.hpp"
#include "base/smith/result/resmith_window.hpp"
#include "base/smith/smith_level_info.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/toggle.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/game_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

// Compared with the gimlos already taken, not counting the current one, so the toggle first
// appears during the twelfth creation.
constexpr int kSpeedToggleFrom = 11;

/// Enchants come in gently: none on the first two gimlos, and exactly one on the third.
int EnchantCountTarget(int createdCount) {
  // The count excludes the gimlo being made: 0 and 1 are the first two creations, 2 is the third.
  if (createdCount <= 1) return 0;
  return createdCount == 2 ? 1 : gimloInfoCreater::kFreeEnchantCount;
}

// A hidden button is also made inert, so when it returns it cannot be pressed until it has
// finished unfolding.
void ButtonSetActive(bool judge, CustomButton& button) {
  button.GetNode().SetActive(judge);
  if (!judge) {
    button.SetInteractable(false);
    return;
  }
  ScaleYTo(button.GetNode().SetScale({1, 0}), 1, 0.3f).OnComplete([&button] {
    button.SetInteractable(true);
  });
}

}  // namespace

// Returns a reference into the saved settings, so assigning to it changes the setting itself.
bool& completeCreateMenu::SpeedCreateMode() {
  return SaveManager::saveDataSetting->SpeedyCreateGimlo;
}

void completeCreateMenu::OnFirstFrame() {
  getButton->OnClickListener.Subscribe(this, &completeCreateMenu::OnClickGet);
  resmithButton->OnClickListener.Subscribe(this, &completeCreateMenu::OnClickResmith);
  // Set silently so that showing the stored value does not act like a tap.
  speedAnimToggle->SetOnSilently(SpeedCreateMode());
  speedAnimToggle->changed.Subscribe([](bool on) {
    SoundManager::PlaySubButton();
    SpeedCreateMode() = on;
  });
}

void completeCreateMenu::OpenMenu(gimloInfoCreater::GimloMaterialInfo material, int coinValue) {
  SaveDataStatistics& statistics = *SaveManager::saveDataStatistics;
  adResmithCount = 1;
  // Re-rolls keep this target, because the statistic rises only when the gimlo is taken.
  enchantCountTarget_ = EnchantCountTarget(statistics.CreatedGimloCount);
  firstTry_ = statistics.CreatedGimloCount == 0;
  gimloMaterialInfo_ = std::move(material);
  MenuOpenMethod(coinValue, false);
  // Counted once per creation; re-rolls do not come through here.
  if (fullSetMode) statistics.SmithFullSetCount = CappedSum(statistics.SmithFullSetCount, 1);
  speedAnimToggle->GetNode().SetActive(statistics.CreatedGimloCount >= kSpeedToggleFrom);
}

void completeCreateMenu::DoResmith(int coinValue) {
  // The flag is worked out from the roll still on show, before the new one replaces it: true if
  // that roll had no enchants.
  MenuOpenMethod(coinValue, getGimloInfo_->gimloEnchantStats.empty());
}

void completeCreateMenu::MenuOpenMethod(int coinValue, bool enchaNotZero) {
  HideResult();
  // Kept for the re-roll window, which receives the price of the latest roll.
  preCoinValue_ = coinValue;
  GetNode().SetActive(true);
  gimloInfoCreater::Roll roll = gimloInfoCreater::CreateGimloInfo(
      gimloMaterialInfo_, fullSetMode, enchantCountTarget_, enchaNotZero, firstTry_);
  getGimloInfo_ = roll.gimlo;
  gimloCreateAnim->PlayAnim(std::move(roll.contents), getGimloInfo_,
                            gimloMaterialInfo_.gimloCase->HasBonusEnchant());
  ParkRoll();
}

// The first roll uses up the case and marks a gimlo as parked, so later rolls skip the deletion
// and only compete for the place. More enchants win, and a tie goes to the newer roll: with 2
// parked, a roll with 1 is ignored and another with 2 replaces it. The bag's flag must therefore
// be clear when a creation starts.
void completeCreateMenu::ParkRoll() {
  SaveDataBag& bag = *SaveManager::saveDataBag;
  if (!bag.tempSmithGimloActive) {
    GeneralBagGimloCase::Delete(gimloMaterialInfo_.gimloCase);
    bag.tempSmithGimloActive = true;
    bag.tempGimloOnSmith = getGimloInfo_;
  } else if (getGimloInfo_->gimloEnchantStats.size() >=
             bag.tempGimloOnSmith->gimloEnchantStats.size()) {
    bag.tempGimloOnSmith = getGimloInfo_;
  }
}

void completeCreateMenu::EndCreateAnim() {
  ButtonSetActive(true, *getButton);
  ButtonSetActive(true, *resmithButton);
  // `firstTry_` holds for the whole first creation, re-rolls included, so the enchant tutorial has
  // to wait for a later one.
  if (firstTry_) {
    TutorialManager::PlayTutorial(TutorialName::GimloStatsDisplay, 1);
  } else if (!getGimloInfo_->gimloEnchantStats.empty()) {
    TutorialManager::PlayTutorial(TutorialName::GimloSmithEnchant, 1);
  }
}

void completeCreateMenu::OnClickGet() {
  // Takes the roll on show, which may have fewer enchants than the parked one.
  GeneralBagGimlo::Add(getGimloInfo_);
  int& createdCount = SaveManager::saveDataStatistics->CreatedGimloCount;
  createdCount = CappedSum(createdCount, 1);
  // Cleared before the save below; otherwise the next start would return the parked gimlo as well.
  SaveManager::saveDataBag->tempSmithGimloActive = false;
  CloseMenu();
  GameManager::Entity().SaveBagData();
}

void completeCreateMenu::OnClickResmith() { resmithWindow->Open(preCoinValue_); }

void completeCreateMenu::HideResult() {
  gimloCreateInfo->CloseInfo();
  ButtonSetActive(false, *getButton);
  ButtonSetActive(false, *resmithButton);
}

void completeCreateMenu::CloseMenu() {
  HideResult();
  GetNode().SetActive(false);
  // The value passed on depends on `fullSetMode`, so the mode must stay unchanged until the menu
  // has closed.
  createGimloMenu->CloseMenuAfterComplete(fullSetMode ? smithLevelInfo::FullSetGimloValue
                                                      : smithLevelInfo::NormalGimloValue);
}

}  // namespace game
