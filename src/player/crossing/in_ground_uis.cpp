/*
 * Runs the widgets of a dig run as a group: it collects them on the first frame, tells each one
 * when a run starts or ends, and fades their shared canvas. Visibility is kept apart from the run,
 * so SetLookable can hide the widgets while they stay in it.
 */
#include "player/crossing/in_ground_uis.hpp"

#include "engine/render/canvas.hpp"
#include "player/camera/ground_zoom_ui.hpp"
#include "player/crossing/ground_ui_base.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"

namespace game {
namespace {

constexpr float kSlowFadeSpeed = 1.5f;

}  // namespace

void InGroundUis::OnFirstFrame() {
  for (const Node* child : uis->Children()) {
    if (auto* widget = child->Get<GroundUIBase>()) groundUIs_.emplace_back(widget);
  }
  // A second loop, so that an InitSet that adds or removes children cannot disturb the walk over
  // them.
  for (const auto& widget : groundUIs_) widget->InitSet();
}

void InGroundUis::OpenUis() {
  // The parent node is active again before any widget hears of the new run.
  SetLookable(true, false);
  for (const auto& widget : groundUIs_) widget->EnterGround();
}

void InGroundUis::CloseUis() {
  SetLookable(false, false);
  for (const auto& widget : groundUIs_) widget->ExitGround();
}

void InGroundUis::SetLookable(bool judge, bool lastDepth) {
  groundBatteryUI->barOb->SetActive(judge);
  // Touch is switched at once, not when the fade ends, so widgets that are fading out take no
  // input.
  SetTouchable(judge);
  if (judge) {
    uis->SetActive(true);
    canvasMonoTween_.SetTween(FadeTo(canvasGroup, 1, animTime).BySpeed());
    return;
  }
  zoom->LetGo();
  // At speed 4 a full fade takes 0.25 seconds, at 1.5 about 0.67; one that starts half faded takes
  // half as long.
  const Tween fade = FadeTo(canvasGroup, 0, lastDepth ? kSlowFadeSpeed : animTime).BySpeed();
  // The node is hidden only once the fade is over, so it stays visible until then.
  canvasMonoTween_.SetTween(fade.OnComplete([uis = uis] { uis->SetActive(false); }));
}

void InGroundUis::DebugSetOpen(bool open) {
  // A fade left running would overwrite the alpha set below.
  canvasMonoTween_.EndTween();
  uis->SetActive(open);
  canvasGroup->SetAlpha(open ? 1 : 0);
  SetTouchable(open);
}

void InGroundUis::SwitchStats() { DebugSetOpen(!uis->IsActive()); }

void InGroundUis::SetTouchable(bool touchable) {
  canvasGroup->interactable = touchable;
  canvasGroup->blocksRaycasts = touchable;
}

}  // namespace game
