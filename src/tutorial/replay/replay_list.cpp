/*
 * Fills the replay page with a slot for each displayed tutorial and unlocks those that were
 * played. InitSet makes the slots, so it has to run before OpenWindow, which has every slot check
 * its saved flag again at each opening.
 */
#include "tutorial/replay/replay_list.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/text/label.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "tutorial/window/tutorial_window.hpp"

namespace game {

void replayTutorialSlot::InitSet(TutorialName tutorialName) {
  tutorialName_ = tutorialName;
  GetNode().SetName(std::string(ToString(tutorialName)));
  GetNode().Require<CustomButton>().OnClickListener.Subscribe(this, &replayTutorialSlot::OnClick);
  title->SetText(TutorialWindow::Title(tutorialName));
}

void replayTutorialSlot::JudgeOpen() {
  if (!TutorialManager::TutorialPlayed(tutorialName_)) return;
  title->GetNode().SetActive(true);
  coverOb->SetActive(false);
}

void replayTutorialSlot::OnClick() {
  // The cover is itself the lock state: while it is active, a click only plays the cancel sound.
  if (coverOb->IsActive()) {
    SoundManager::PlayCancel();
  } else {
    TutorialManager::ForcePlayTutorial(tutorialName_, 0);
  }
}

void subContentsReplayTutorial::InitSet() {
  for (const TutorialName name : displayedTutorials) {
    replayTutorialSlot& slot = Instantiate(slotTemplate, *slotParent);
    slot.InitSet(name);
    slots_.emplace_back(slot);
  }
  // Runs after the loop, so that the layout finds all the slots in place.
  slotParent->Require<ManualVerticalLayout>().SetLayout();
}

void subContentsReplayTutorial::OpenWindow() {
  SubBoardMenuContentsBase::OpenWindow();
  for (const Ref<replayTutorialSlot>& slot : slots_) slot->JudgeOpen();
}

}  // namespace game
