/*
 * Plays one made-up finger from press to release. The constructor draws the action from the shared
 * settings, which must be filled before; `PlayAction` then presses, lets a tween move the finger
 * and lifts it when the tween completes. The nodes found at the press are remembered and receive
 * the later events, as with a real finger. `stopped_` cuts all of this short, since every event
 * goes through `Send`.
 */
#include "debug/monkey/monkey_action.hpp"

#include <cmath>

#include "debug/monkey/monkey_test_manager.hpp"
#include "engine/base/random.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/pointer.hpp"

namespace game {
namespace {

constexpr float kClickSeconds = 0.1f;
constexpr float kSamePlaceSquared = 1e-10f;

Vec2 DrawStart(const MonkeyAction::Settings& settings) {
  const Vec2 screen = Screen::Size();
  // The share of starts, in percent, that keep to the limits: at 0 the whole screen is used, at
  // 100 none leaves them.
  if (Random::Int(1, 100) > settings.UsePosLimitPer) {
    return Vec2(
        Cell{Random::Int(0, RoundToInt(screen.x) + 1), Random::Int(0, RoundToInt(screen.y) + 1)});
  }
  // The corners are fractions of the screen: 0.5 on a width of 1080 is 540.
  const Vec2 min = settings.ActionPosLeftDown * screen;
  const Vec2 max = settings.ActionPosRightUP * screen;
  return {Random::Float(min.x, max.x), Random::Float(min.y, max.y)};
}

Vec2 DrawEnd(Vec2 start, float length) {
  const float angle = Random::Float(0, 360) * kDegToRad;
  // Clamping shortens a drag that would leave the screen: 300 to the left from x = 100 ends at 0.
  // With a length of 0 the end is the start, which is how taps and holds stay in place.
  return glm::clamp(start + length * Vec2{std::sin(angle), std::cos(angle)}, Vec2{},
                    Screen::Size());
}

}  // namespace

MonkeyAction::MonkeyAction() {
  const std::vector<ActionType>& types = settings->TargetActionTypes;
  actionType = types.at(Random::Int(0, static_cast<int>(types.size())));
  actionTime = actionType == ActionType::Click
                   ? kClickSeconds
                   : Random::Float(settings->ActionTimeMin, settings->ActionTimeMax);
  if (actionType == ActionType::Drag) {
    // The 1 makes the largest length possible, as the upper bound is exclusive.
    dragValue = static_cast<float>(Random::Int(settings->DragValueMin, settings->DragValueMax + 1));
  }
}

Tween MonkeyAction::PlayAction() {
  const Vec2 start = DrawStart(*settings);
  const Vec2 end = DrawEnd(start, dragValue);
  StartAction(start);
  // The press can make the game log an error, and that calls `StopTween` before there is a tween
  // to kill. Without this check the tween would start all the same.
  if (stopped_) return {};
  playTween_ = ValueTo(*this, 0.f, 1.f, actionTime, [this, start, end](float progress) {
    WhileAction(start + (end - start) * progress);
  });
  // Unscaled, so the finger also moves while the game's time stands still. The release happens at
  // the last position that the tween reached.
  return playTween_.Unscaled().OnComplete([this] { EndAction(lastPos_); });
}

void MonkeyAction::StopTween() {
  // The flag also silences a step that is under way, which killing the tween alone would not.
  stopped_ = true;
  playTween_.Kill();
}

void MonkeyAction::StartAction(Vec2 pos) {
  activeDrag_ = false;
  pressPos_ = prePos_ = lastPos_ = pos;
  *MonkeyTestManager::SetPos = pos;
  *MonkeyTestManager::PlayActionType = actionType;
  *MonkeyTestManager::WhileAction = true;

  firstHitOb_ = GetRayHitOb(pos);
  // The node that was hit, the one that takes the press and the one that takes drags can differ,
  // so each is kept.
  pointerDownOb_ = Pointer::HandlerOf(firstHitOb_.Get(), PointerEventKind::Down);
  Send(pointerDownOb_.Get(), PointerEventKind::Down, pos);
  dragTarget_ = Pointer::HandlerOf(firstHitOb_.Get(), PointerEventKind::Drag);
}

void MonkeyAction::WhileAction(Vec2 pos) {
  *MonkeyTestManager::SetPos = lastPos_ = pos;
  const Vec2 delta = pos - prePos_;
  // Compares squares, so the limit is a distance of 0.00001. `prePos_` stays behind on a skipped
  // step, and tiny moves add up until they count.
  if (!dragTarget_ || glm::dot(delta, delta) < kSamePlaceSquared) return;
  // Sets the flag and tests its old value, so the drag begins once, and its first event already
  // says that it is dragging.
  if (!std::exchange(activeDrag_, true)) {
    Send(dragTarget_.Get(), PointerEventKind::BeginDrag, pos, delta);
  }
  Send(dragTarget_.Get(), PointerEventKind::Drag, pos, delta);
  prePos_ = pos;
}

void MonkeyAction::EndAction(Vec2 pos) {
  *MonkeyTestManager::WhileAction = false;
  Send(pointerDownOb_.Get(), PointerEventKind::Up, pos);
  // A click needs the release to hit the same node as the press. If the node has gone by then,
  // there is no click.
  if (firstHitOb_ && firstHitOb_ == GetRayHitOb(pos)) {
    Send(Pointer::HandlerOf(firstHitOb_.Get(), PointerEventKind::Click), PointerEventKind::Click,
         pos);
  }
  if (activeDrag_) Send(dragTarget_.Get(), PointerEventKind::EndDrag, pos);
}

Node* MonkeyAction::GetRayHitOb(Vec2 pos) { return Pointer::HitAt(pos); }

void MonkeyAction::Send(Node* target, PointerEventKind kind, Vec2 pos, Vec2 delta) const {
  if (stopped_) return;
  Pointer::Send(
      target, kind,
      {.position = pos, .delta = delta, .pressPosition = pressPos_, .dragging = activeDrag_});
}

}  // namespace game
