#pragma once

#include <vector>

#include "core/scene/scene_entity.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {

class Tutorial;

/// Where every feature asks for its one-time help window. It shares its node with `Tutorial`.
class TutorialManager : public SceneEntity<TutorialManager> {
 public:
  struct TutorialAnimInfo {
    TutorialName tutorialName{};
    /// Real seconds between the tutorial's turn and its window.
    float delayTime = 0;
  };

  /// Raised when a tutorial is queued, which may be long before it is seen.
  static inline StaticEvent<TutorialName> OnPlayTutorial;

  /// Queues the tutorial unless it was played or tutorials are skipped.
  static void PlayTutorial(TutorialName tutorialName, float delay);

  /// Queues it in any case; for help buttons and the replay list.
  static void ForcePlayTutorial(TutorialName tutorialName, float delay);

  /// The saved flag, true from the moment of queueing. Assign true to mark a tutorial as seen.
  static std::vector<bool>::reference TutorialPlayed(TutorialName tutorialName);

  /// For the notice queue, when the tutorial's turn has come. False when it has no window.
  bool RealPlayTutorial(TutorialAnimInfo info);

  void OnCreate() override;

  /// A development switch: `PlayTutorial` queues nothing and the opening is skipped.
  bool skipTutorial = false;
  Ref<Tutorial> tutorial;

 private:
  static void SetTutoInList(TutorialName tutorialName, float delayTime);
};

}  // namespace game
