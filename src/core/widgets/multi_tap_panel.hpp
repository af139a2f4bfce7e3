#pragma once

#include <functional>

#include "core/scene/scene_entity.hpp"

namespace engine {
struct Touch;
}

namespace game {

/// For screens on which one finger carries something and another turns it. While it is on it
/// follows the first finger, keeps all others from the screen's buttons and reports their taps,
/// and passes a short tap of the first finger on to the button under it.
class MultiTapPanel : public SceneEntity<MultiTapPanel> {
 public:
  /// Takes a position on the screen.
  using PositionAction = std::function<void(Vec2)>;

  /// Switches the panel, and multi-touch input with it. The callbacks stay.
  void SetMuititapMode(bool judge);

  /// Each may be empty.
  void SetFireMethod(Action onEndMainTap, Action onTapSub, PositionAction whileTapPosAction);
  void UnsetFireMethod() { SetFireMethod(nullptr, nullptr, nullptr); }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  static constexpr int kNoFinger = -1;

  void StartTracking(const Touch& touch);
  void FollowMainFinger(const Touch& touch);
  void StopTracking();
  Node* ClickTargetAt(Vec2 position) const;

  Ref<Canvas> thisCanvas_;
  int mainFingerID_ = kNoFinger;
  Ref<Node> clickTraget_;
  Action onEndMainTap_;
  Action onTapSub_;
  PositionAction whileTapPosAction_;
  Vec2 startTapPos_;
};

/// Makes the panel, switched off, on a canvas node of its own.
MultiTapPanel& BuildMultiTapPanel(Node& canvas);

}  // namespace game
