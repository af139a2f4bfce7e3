#pragma once

#include "core/buttons/custom_button.hpp"

namespace game {

/// Keeps the `CustomButton` beside it locked until a depth reward opens it.
class depthFuncButton final : public Component {
 public:
  Ref<Node> lockImageOb;

  void Unlock() {
    GetNode().Require<CustomButton>().SetInteractable(true);
    lockImageOb->SetActive(false);
  }
};

}  // namespace game
