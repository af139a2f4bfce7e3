#pragma once

#include "core/game.hpp"

namespace game {

class Tutorial;

/// The "next" and "close" button of a tutorial. It takes one press for each page.
class tutorialBackButton : public Component {
 public:
  /// Scales the button in; it can be pressed once that is done.
  void ActiveButtom(bool lastWindow);
  void DeactiveButton();

  void OnFirstFrame() override;

  Ref<Tutorial> tutorial;
  Ref<Node> nextOb;
  Ref<Node> closeOb;

 private:
  void SetPressable(bool pressable);
};

}  // namespace game
