#pragma once

#include <vector>

#include "core/pause/sub_board_menu_contents_base.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {

/// One entry of the replay list, on the node of its button. It is locked until its tutorial has
/// been played.
class replayTutorialSlot : public Component {
 public:
  Ref<Label> title;
  Ref<Node> coverOb;

  void InitSet(TutorialName tutorialName);
  void JudgeOpen();
  void OnClick();

 private:
  TutorialName tutorialName_{};
};

/// The pause page from which tutorials are watched again.
class subContentsReplayTutorial : public SubBoardMenuContentsBase {
 public:
  std::vector<TutorialName> displayedTutorials;
  /// Has a `ManualVerticalLayout`.
  Ref<Node> slotParent;
  Template<replayTutorialSlot> slotTemplate;

  void InitSet() override;
  void OpenWindow() override;

 private:
  std::vector<Ref<replayTutorialSlot>> slots_;
};

}  // namespace game
