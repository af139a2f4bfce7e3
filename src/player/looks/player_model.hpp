#pragma once

#include <array>
#include <string>

#include "core/game.hpp"
#include "core/util/direction.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
class Animator;
}

namespace game {

/// The player's looks: a figure seen from the side for Left and Right, and one seen from the front
/// for Up and Down. Only the figure of the facing is shown.
class playerModel : public Component {
 public:
  struct ModelInfos {
    /// The side figure is mirrored to face right.
    Ref<Node> baseOb;
    /// Carries the body, the eyes and the gimlo, and leans into a dig.
    Ref<Node> bodyTM;
    /// The blade, which takes the gimlo's colour. Its parent is the hand and its child the handle.
    Ref<SpriteRenderer> gimloSRenderer;
    Ref<Animator> bodyAnimator;
    /// Enabled only while the figure digs.
    Ref<Animator> gimloAnimator;
    RoutineHandle endDigCor;
  };

  /// How a figure stands and holds its gimlo for one facing.
  struct Pose {
    /// States of the body's animator.
    std::string idle;
    std::string walk;
    Vec2 hand{0, 0};
    float handAngle = 0;
    int gimloOrder = 0;
    /// Where the body is while it digs.
    Vec2 lean{0, 0};
  };

  ModelInfos horizontalInfo;
  ModelInfos verticalInfo;
  /// By `Direction`.
  std::array<Pose, 4> poses;
  /// The blade at rest.
  Sprite gimloSprite;

  void InitSet() { SetActionDir(Direction::Left); }
  void SetActionDir(Direction dir);
  Direction Facing() const { return facing_; }
  /// `speed` is 1 at a move speed of 100.
  void StartMove(float speed);
  void EndMove();
  void SetDigSpeed(float speed);
  void StartDig();
  /// The gimlo spins on for two frames, so that one dig runs smoothly into the next.
  void EndDig();

 private:
  const Pose& CurrentPose() const { return poses[static_cast<size_t>(facing_)]; }
  Routine StopWalking();
  Routine StopDigging(ModelInfos* info);
  void Rest(const ModelInfos& info) const;

  Direction facing_ = Direction::Left;
  ModelInfos* targetInfo_ = &horizontalInfo;
  RoutineHandle endMoveCor_;
};

}  // namespace game
