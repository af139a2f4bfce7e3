#pragma once

#include <string>
#include <vector>

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {

/// One page of a tutorial: a text under an illustration, if it has one.
class tutorialSubWindow : public Component {
 public:
  /// Makes the page as high as its text needs in the present language, and returns that height.
  float FitHeight();

  /// A development aid: shows or hides the page, and shows its window with it.
  void SwitchStats();

  /// Stretches with the page.
  Ref<Label> text;
  /// The text shrinks rather than make the page higher than this.
  float maxHeight = 0;
};

/// The pages of one tutorial, which are its node's children.
class TutorialWindow : public Component {
 public:
  static constexpr const char* Loc_TableLabel = "Tutorial";

  static std::string GetLoc_KeyLabelBase(TutorialName name);
  static std::string GetLoc_KeyLabel_Title(TutorialName name);
  static LocString Title(TutorialName name);

  /// The pages are built when the window is first shown: most are never seen in a run.
  void SetActive(bool active);

  int GetSubWindosCount() const { return static_cast<int>(pageTemplates.size()); }
  void SetSubWindowActive(bool judge, int index);
  float GetSubWindowHeight(int index);

  /// A development aid: shows or hides the window.
  void SwitchStats() { SetActive(!GetNode().IsActive()); }

  TutorialName tutorialName{};
  /// At least one; each builds a hidden page.
  std::vector<Template<tutorialSubWindow>> pageTemplates;
};

}  // namespace game
