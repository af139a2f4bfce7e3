#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/base/run.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

/// One random tap, hold or drag, sent through the routing of real fingers. Making one draws its
/// kind, duration and length. Nodes that have gone in the meantime get no events.
class MonkeyAction : public Object {
 public:
  enum class ActionType { Click, LongPress, Drag };

  struct Settings {
    /// Must not be empty.
    std::vector<ActionType> TargetActionTypes;
    Vec2 ActionPosLeftDown;
    Vec2 ActionPosRightUP;
    int UsePosLimitPer = 0;
    float ActionTimeMin = 0;
    float ActionTimeMax = 0;
    int DragValueMin = 0;
    int DragValueMax = 0;
  };
  static inline RunStatic<Settings> settings;

  MonkeyAction();

  ActionType actionType = ActionType::Click;
  float actionTime = 0;
  float dragValue = 0;

  /// Presses, and returns the animation at whose end the finger is lifted.
  Tween PlayAction();
  /// Abandons the action: nothing more is sent, not even the release.
  void StopTween();

  void StartAction(Vec2 pos);
  void WhileAction(Vec2 pos);
  void EndAction(Vec2 pos);
  static Node* GetRayHitOb(Vec2 pos);

 private:
  void Send(Node* target, PointerEventKind kind, Vec2 pos, Vec2 delta = {}) const;

  Tween playTween_;
  Ref<Node> firstHitOb_;
  Ref<Node> pointerDownOb_;
  Ref<Node> dragTarget_;
  bool activeDrag_ = false;
  bool stopped_ = false;
  Vec2 pressPos_;
  Vec2 prePos_;
  Vec2 lastPos_;
};

}  // namespace game
