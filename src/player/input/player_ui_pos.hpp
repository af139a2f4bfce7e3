#pragma once

#include <vector>

#include "core/game.hpp"

namespace game {

/// Keeps the controls at the height chosen in the settings.
class playerUIPos : public Component {
 public:
  /// The rectangle whose anchored height becomes the setting.
  Ref<Node> baseUIRTM;
  /// These keep their distance from it.
  std::vector<Ref<Node>> targetUIsRTM;

  void SetPos();

  void OnFirstFrame() override;

 private:
  struct UIInfo {
    Ref<Node> rtm;
    float startYPos;
  };

  float baseYPos_ = 0;
  std::vector<UIInfo> uIInfos_;
};

}  // namespace game
