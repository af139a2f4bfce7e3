#pragma once

#include <vector>

#include "core/game.hpp"

namespace game {

class BuildingMenuBase;
class CustomButton;

/// Opens and closes one building menu at a time, and owns the back button that they share.
class BuildingMenuManager : public Component {
 public:
  static constexpr float ANIMTIME = 0.7f;

  Ref<Image> backPanel;
  Ref<CustomButton> backButton;
  /// Every child carries a `BuildingMenuBase`.
  Ref<Node> contents;
  /// Parts of the field screen that shrink away while a menu is open.
  std::vector<Ref<Node>> scaleObList;

  /// True when a menu starts to open and false when it starts to close; the camera follows it.
  Event<bool> OnSwitchMenuListener;

  void InitSet();
  void OpenMenu(BuildingMenuBase& menu);
  /// Does nothing unless a menu is showing.
  void CloseMenu();
  /// From the start of the opening to the end of the closing.
  bool WhileOpenMenu() const { return static_cast<bool>(menu_); }

  /// Makes `method` the back button's only action, as a sub-screen does while it is showing.
  void ChangeBackButtonAction(Action method);
  /// Makes the back button close the menu again.
  void RevertBackButtonAction();
  Action GetBackButtonAction() const;
  void BackButtonSetActive(bool judge);
  CustomButton& BackButton() const { return *backButton; }
  Node& BackButtonTM() const;
  /// Clicks as a finger would.
  void ClickBackButton(bool playSound = true);

 private:
  void Animate(bool open);

  Ref<BuildingMenuBase> menu_;
  bool closing_ = false;
};

}  // namespace game
