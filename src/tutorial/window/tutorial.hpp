#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {

class TutorialWindow;
class tutorialBackButton;

/// The tutorial canvas: stops the game and shows a tutorial's pages one after another. Ask
/// `TutorialManager` for a tutorial, so that it waits for its turn among the notices.
class Tutorial : public Component {
 public:
  /// False, with a warning in the log, when the tutorial has no window.
  bool StartTutorial(TutorialName tutorialName, float delayTime);

  /// Null when the tutorial has no window.
  TutorialWindow* GetTargetWindow(TutorialName tutorialName) const;

  void OnCreate() override;

  /// Lets go of a held arrow button.
  Action ForceEndInput;

  AudioClip openTutorial;
  Ref<Image> backPanelImage;
  Ref<Label> localizeStringEvent_Title;
  Ref<Node> windowRTM;
  /// Stretches with the window and holds one `TutorialWindow` for each tutorial.
  Ref<Node> detailRTM;
  Ref<game::tutorialBackButton> tutorialBackButton;
  /// Fills where the back button will come while the page is read, so that the player knows it
  /// is coming.
  Ref<Image> waitFill;
  bool backButtonFlag = false;

 private:
  Routine TutorialAnim(float delayTime);
  Routine Open();
  Routine ShowPage(int index, bool last);
  Routine PutPageAway(int index);
  Routine Close(int lastPage);
  Tween DetailRTMHeightAnim(float goalHeight, float time);
  void StartWaiting(float seconds);
  void StopWaiting();
  void SetDetailHeight(float height);

  Ref<Canvas> canvas_;
  std::vector<Ref<TutorialWindow>> tutorialWindows_;
  Ref<TutorialWindow> targetWindow_;
  PauseHold pause_;
};

/// A development aid on the tutorial canvas: plays one tutorial, past the notice queue.
class tutorialTestDebug : public Component {
 public:
  void TestTutorial();

  TutorialName tutorialName{};
};

}  // namespace game
