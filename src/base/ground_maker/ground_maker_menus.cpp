/*
 * Fits the shared remake and move sequence to the normal ground and to the ruin. For the normal
 * ground, the reward animation runs before the fade and settles what is earned, and CreateMethod
 * pays it out behind the fade. For the ruin, the info window holds the chosen rank until
 * CreateMethod writes it to the save data. Both reset the ore count of their own kind of ground.
 */
#include "base/ground_maker/ground_maker_menus.hpp"

#include "base/ground_maker/reward_window.hpp"
#include "base/ground_maker/ruin_info_window.hpp"
#include "player/events/repeat/record_repeat_challenge.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr int kFirstHighRuinRank = 6;

}  // namespace

void buildingMenu_GroundMaker::InitSet(BuildingMenuManager& buildingMenuManager) {
  buildingMenuGroundMakerBase::InitSet(buildingMenuManager);
  rewardWindow->InitSet();
}

void buildingMenu_GroundMaker::SetCreateWindow() {
  rewardWindow->UpdateDisplay();
  TutorialManager::PlayTutorial(TutorialName::GroundMake, 1);
}

Routine buildingMenu_GroundMaker::BeforeCreateEventUnique() {
  return rewardWindow->PlayRewardAnim();
}

void buildingMenu_GroundMaker::CreateMethod() {
  buildingMenuGroundMakerBase::CreateMethod();
  // Payment rests on the last row that the animation passed, not on the depth record, so it can
  // follow the recreation of the ground's data.
  rewardWindow->GetRewards();
  recordRepeatChallenge::Entity().ActivateRecord();
  SaveManager::saveDataGeneral->repeatClear_getOreCountNormal = 0;
}

void buildingMenu_GroundMakerRuin::InitSet(BuildingMenuManager& buildingMenuManager) {
  buildingMenuGroundMakerBase::InitSet(buildingMenuManager);
  infoWindow->InitSet();
}

void buildingMenu_GroundMakerRuin::SetCreateWindow() {
  using enum TutorialName;
  // The tutorial on remaking a ruin waits until those on the curse and on ghosts have both been
  // played.
  if (TutorialManager::TutorialPlayed(Curse) && TutorialManager::TutorialPlayed(Ghost)) {
    TutorialManager::PlayTutorial(RecreateRuin, 1);
  }
  const int maxRank = SaveManager::saveDataGroundOtherRuin->MaxRuinRank();
  // At a highest rank of 1 there is nothing to choose, so the cover stays over the chooser. From 2
  // on it is taken away.
  if (maxRank > 1) {
    infoLockOb->SetActive(false);
    TutorialManager::PlayTutorial(RuinRank, 1.5f);
  }
  if (maxRank >= kFirstHighRuinRank) TutorialManager::PlayTutorial(HighRuinRank, 1);
  infoWindow->UpdateInfo();
}

// The ruin has no animation of its own here, so the shared lead-in goes on after one frame.
Routine buildingMenu_GroundMakerRuin::BeforeCreateEventUnique() { co_await NextFrame(); }

void buildingMenu_GroundMakerRuin::CreateMethod() {
  // The generator reads the rank.
  SaveManager::saveDataGroundOtherRuin->ruinRank = infoWindow->DisplayRuinRank();
  buildingMenuGroundMakerBase::CreateMethod();
  // Curse and ghosts are tied to the ruin being given up, so neither is carried into the new one.
  GeneralBagCurse::SetExp(0);
  GeneralBagGhost::RemoveAll();
  SaveManager::saveDataGeneral->repeatClear_getOreCountRuin = 0;
}

void buildingMenu_GroundMakerRuin::MoveMethod() {
  buildingMenuGroundMakerBase::MoveMethod();
  TutorialManager::PlayTutorial(TutorialName::StartRuin, 3);
}

}  // namespace game
