#pragma once

#include "core/game.hpp"

namespace game {

class CustomButton;

/// Asks whether to save, saves, and says how it went. It runs on real time.
class manualSaveActionPanel : public Component {
 public:
  Ref<Image> panelImage;
  Ref<Node> windowTM;
  /// The four things that the window can show.
  Ref<Node> startOb;
  Ref<Node> whileActionOb;
  Ref<Node> endOb;
  Ref<Node> failedOb;
  /// For when a game from another device is in place, and saving is off until the next start.
  Ref<Node> restartOb;
  Ref<CustomButton> restartCloseButton;
  Ref<CustomButton> yesButton;
  Ref<CustomButton> noButton;
  Ref<CustomButton> closeButton;
  /// After a failure.
  Ref<CustomButton> retryButton;
  Ref<CustomButton> giveUpButton;

  void Open();
  void Close();
  void DoManualSave();
  void ActivateSlot(Node& target);
  /// Shows or hides the panel at once.
  void SwitchStats();

  void OnFirstFrame() override;

 private:
  Routine Save();
};

/// Makes the button of its node open the panel.
class manualSaveButton : public Component {
 public:
  Ref<game::manualSaveActionPanel> manualSaveActionPanel;

  void OnFirstFrame() override;
};

}  // namespace game
