#pragma once

#include "core/game.hpp"
#include "engine/tween/tween.hpp"

namespace game::MoveDataMenu {

/// The modal panel in which a transfer runs. Its window shows one of its children, the slots.
class moveDataActionPanel : public Component {
 public:
  Ref<Image> panelImage;
  Ref<Node> windowTM;
  Ref<Node> errorSlot;
  Ref<Node> whileActionSlot;
  Ref<Label> errorText;

  static moveDataActionPanel& Entity();

  /// Opens on the busy slot instead while a step runs.
  void Open(Node& startOb);
  /// Opens on the slot, or shows it if the panel is open: for the end of a step.
  void Reveal(Node& slot);
  /// A running step goes on behind the closed panel.
  void Close();
  void ActivateSlot(Node& targetOb);
  /// Shows or hides the panel without animation.
  void SwitchStats();

  /// Shows the busy slot while `step` runs, and opens the panel on the error slot if it throws. A
  /// step runs to its end whatever the player opens meanwhile: until then the panel opens on the
  /// busy slot, and no other step starts.
  void Run(Routine step);

 private:
  Routine ShowFailureOf(Routine step);

  RoutineHandle running_;
};

/// Makes the button beside it close the panel, by a long press if it is that kind.
class dataMoveCloseButton : public Component {
 protected:
  void OnFirstFrame() override;
};

/// Pulses its node's children in turn while it is shown.
class whileActionAnim : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Tween seq_;
};

}  // namespace game::MoveDataMenu
