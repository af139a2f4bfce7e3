/*
 * Queues tutorials and notes in the save data which ones were played. Both play calls end in
 * SetTutoInList; RealPlayTutorial then opens the window when the notice queue reaches the request.
 */
#include "tutorial/tutorial_manager.hpp"

#include "engine/base/log.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"
#include "tutorial/window/tutorial.hpp"

namespace game {

void TutorialManager::PlayTutorial(TutorialName tutorialName, float delay) {
  if (!Entity().skipTutorial && !TutorialPlayed(tutorialName)) SetTutoInList(tutorialName, delay);
}

void TutorialManager::ForcePlayTutorial(TutorialName tutorialName, float delay) {
  SetTutoInList(tutorialName, delay);
}

std::vector<bool>::reference TutorialManager::TutorialPlayed(TutorialName tutorialName) {
  // Returns a proxy for the saved bit, so assigning to it changes the save data. `at` throws when
  // the saved list is too short for the name.
  return SaveManager::saveDataGeneral->TutorialPlayed.at(static_cast<size_t>(tutorialName));
}

bool TutorialManager::RealPlayTutorial(TutorialAnimInfo info) {
  return tutorial->StartTutorial(info.tutorialName, info.delayTime);
}

void TutorialManager::OnCreate() {
  SceneEntity::OnCreate();
  tutorial = GetNode().Require<Tutorial>();
  if (skipTutorial) Log::Info("TutorialSkipModeが有効です");
}

void TutorialManager::SetTutoInList(TutorialName tutorialName, float delayTime) {
  // Set at queueing, so a second PlayTutorial adds nothing while the first still waits.
  TutorialPlayed(tutorialName) = true;
  ScreenTopNoticeManager::Entity().SetAnimInList(TutorialAnimInfo{tutorialName, delayTime});
  OnPlayTutorial.Raise(tutorialName);
}

}  // namespace game
