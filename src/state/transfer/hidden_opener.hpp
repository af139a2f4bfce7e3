#pragma once

#include "core/game.hpp"
#include "engine/tween/tween.hpp"

namespace game {

/// Opens a window meant for support cases after twenty quick taps on its node.
class HiddenOpener : public Component {
 public:
  void OnClickOb();

 protected:
  void OnFirstFrame() override;
  virtual void OpenWindow() = 0;

 private:
  int clickCount_ = 0;
  Tween countResetTween_;
};

template <class Window>
class HiddenOpenerOf : public HiddenOpener {
 public:
  Ref<Window> window;

 protected:
  void OpenWindow() override { window->Open(); }
};

}  // namespace game
