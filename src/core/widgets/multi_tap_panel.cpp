/*
 * Follows one main finger and reports further fingers as sub taps. The canvas's enabled state
 * doubles as the tracking flag: StartTracking enables it, which puts the blocker over the screen,
 * and StopTracking disables it. Because the blocker then catches the touch, the panel itself sends
 * the click to what lies beneath when the main finger lifts near its start.
 */
#include "core/widgets/multi_tap_panel.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/pointer.hpp"

namespace game {
namespace {

constexpr float kTapReach = 50;

/// Takes a copy, because a callback may replace the callbacks.
template <class Callback, class... Args>
void CallIfSet(Callback callback, Args... args) {
  if (callback) callback(args...);
}

}  // namespace

MultiTapPanel& BuildMultiTapPanel(Node& canvas) {
  // StartTracking and ClickTargetAt recognise the blocker by its parent, so it must stay a direct
  // child of the panel's node.
  canvas.AddChild("blocker").Fill().Add<Image>().SetColor(kClear);
  return canvas.Add<MultiTapPanel>();
}

void MultiTapPanel::OnCreate() {
  SceneEntity::OnCreate();
  thisCanvas_ = GetNode().Require<Canvas>();
  StopTracking();
  GetNode().SetActive(false);
}

void MultiTapPanel::SetMuititapMode(bool judge) {
  GetNode().SetActive(judge);
  Input::SetMultiTouch(judge);
  // Ends the tracking without calling onEndMainTap_.
  if (!judge) StopTracking();
}

void MultiTapPanel::SetFireMethod(Action onEndMainTap, Action onTapSub,
                                  PositionAction whileTapPosAction) {
  onEndMainTap_ = std::move(onEndMainTap);
  onTapSub_ = std::move(onTapSub);
  whileTapPosAction_ = std::move(whileTapPosAction);
}

void MultiTapPanel::OnLateUpdate() {
  // Read once for the whole pass, so a touch that begins in the frame where the main finger lifts
  // still counts as a sub tap.
  const bool tracking = thisCanvas_->IsEnabled();
  for (const Touch& touch : Input::Touches()) {
    if (tracking && touch.finger == mainFingerID_) {
      FollowMainFinger(touch);
    } else if (touch.phase == TouchPhase::Began) {
      tracking ? CallIfSet(onTapSub_) : StartTracking(touch);
    }
  }
  // Covers a main finger that vanished without an Ended phase. After an ordinary lift this does
  // not fire a second time, since the lifting touch is still in the list.
  if (tracking && Input::Touches().empty()) {
    StopTracking();
    CallIfSet(onEndMainTap_);
  }
}

void MultiTapPanel::StartTracking(const Touch& touch) {
  // Must precede the hit test below, which checks whether the blocker is what the touch meets
  // first.
  thisCanvas_->SetEnabled(true);
  mainFingerID_ = touch.finger;
  // What lies in front of the panel, such as a tutorial, gets its clicks in the ordinary way.
  const Node* front = Pointer::HitAt(touch.position);
  const bool blocked = front && front->Parent() == &GetNode();
  clickTraget_ = blocked ? ClickTargetAt(touch.position) : nullptr;
  startTapPos_ = touch.position;
}

void MultiTapPanel::FollowMainFinger(const Touch& touch) {
  CallIfSet(whileTapPosAction_, touch.position);
  if (touch.phase != TouchPhase::Ended) return;

  // Tracking stops before the click and the callback go out, so code they run finds the panel idle
  // and may start or switch it anew.
  StopTracking();
  // A click needs a short move and the same target at both ends; a longer drag only ends the tap.
  if (glm::distance(touch.position, startTapPos_) < kTapReach && clickTraget_ &&
      clickTraget_ == ClickTargetAt(touch.position)) {
    Pointer::Send(clickTraget_.Get(), PointerEventKind::Click,
                  {.position = touch.position, .pressPosition = touch.position});
  }
  CallIfSet(onEndMainTap_);
}

void MultiTapPanel::StopTracking() {
  thisCanvas_->SetEnabled(false);
  mainFingerID_ = kNoFinger;
}

Node* MultiTapPanel::ClickTargetAt(Vec2 position) const {
  for (Node* hit : Pointer::HitsAt(position)) {
    // The first hit behind the blocker decides, even if it has no click handler; nothing deeper is
    // tried.
    if (hit->Parent() != &GetNode()) return Pointer::HandlerOf(hit, PointerEventKind::Click);
  }
  return nullptr;
}

}  // namespace game
