#pragma once

#include "core/scene/scene_entity.hpp"
#include "engine/base/event.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class CustomButton;
class SubBoardMenuBase;
class SubBoardMenuContentsBase;

/// Opens one pause menu at a time, stops the game meanwhile, and owns the menus' back button.
class SubBoardMenuManager : public SceneEntity<SubBoardMenuManager> {
 public:
  static constexpr float ANIMTIME_OPEN = 0.3f;
  static constexpr float ANIMTIME_CLOSE = 0.2f;
  static constexpr float PANELFADE = 0.5f;

  /// True when a menu begins to open, false when it has closed.
  static inline StaticEvent<bool> OnOpenChanged;

  Ref<Node> titleOb;
  Ref<Label> titleTextLocStrEvent;
  Ref<Node> contents;
  Ref<Image> panel;
  /// The menus are its children.
  Ref<Node> window;
  Ref<CustomButton> backButton;

  /// Does not close a menu that is already open.
  void OpenMenu(SubBoardMenuBase& menu, float animTime);
  void CloseMenu(float animTime);
  /// Closes the open page and menu at once; does nothing when none is open.
  void ForceCloseAllMenu();
  bool IsOpen() const { return static_cast<bool>(targetMenu_); }

  /// Shows a page at once, from anywhere; one press of the back button closes it and its menu.
  void JumpToPage(SubBoardMenuContentsBase& page);
  template <class Page>
  void JumpToPage() {
    if (Page* page = window->GetBelow<Page>()) JumpToPage(*page);
  }

  /// Makes `action` the back button's only one.
  void ChangeBackButtonAction(Action action);
  /// Makes the back button close the menu again.
  void RevertBackButtonAction();

  void OnFirstFrame() override { RevertBackButtonAction(); }

 private:
  /// `amount` runs from 0, closed, to 1, open.
  void SetOpenness(float amount);
  void Animate(float amount, float seconds, Action done);
  void FinishClosing();

  Ref<SubBoardMenuBase> targetMenu_;
  Tween animation_;
  PauseHold pause_;
};

/// Makes the button of its node open a pause menu.
class subBoardButton : public Component {
 public:
  Ref<SubBoardMenuBase> targetMenu;

  void OnFirstFrame() override;
};

}  // namespace game
