#pragma once

#include "engine/gui/gui.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A component that describes widgets once a frame, after all updates. They are drawn in front of
/// the game on a canvas below its node, so give that node no transformed parent.
class GuiComponent : public Component {
 public:
  int guiOrder = 1000;

  void OnLateUpdate() final;

 protected:
  virtual void OnGui(Gui& gui) = 0;

 private:
  Gui gui_;
  Ref<Node> canvas_;
};

}  // namespace engine
