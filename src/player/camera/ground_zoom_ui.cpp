/*
 * Fades the screen out and in while a button is held, and switches the camera mode to match. A
 * press or release sets a target for the tween, which feeds SetZoomLevel.
 */
#include "player/camera/ground_zoom_ui.hpp"

#include <utility>

#include "core/buttons/custom_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/canvas.hpp"
#include "player/camera/player_cameras.hpp"

namespace game {
namespace {

/// In zoom levels a second.
constexpr float kZoomSpeed = 2;
constexpr float kHeldButtonAlpha = 0.35f;

}  // namespace

void groundZoomUI::InitSet() {
  zoomButton->OnDownListener.Subscribe(this, &groundZoomUI::OnStartZoom);
  zoomButton->OnUpListener.Subscribe(this, &groundZoomUI::OnEndZoom);
}

void groundZoomUI::LetGo() {
  // Clears the flag as it reads it, so a second call does nothing.
  if (std::exchange(held_, false)) Zoom(0);
}

void groundZoomUI::OnStartZoom() {
  held_ = true;
  Zoom(1);
  playerCameras::Entity().SetMode(playerCameras::CamMode::Zoom);
  SoundManager::PlayButton();
}

void groundZoomUI::OnEndZoom() {
  // After LetGo has ended the hold, a late release must not change the camera mode.
  if (!held_) return;
  LetGo();
  playerCameras::Entity().SetMode(playerCameras::CamMode::Ground);
  SoundManager::PlayCancel();
}

void groundZoomUI::Zoom(float target) {
  // Starts from the current level at constant speed: a full fade takes 0.5 seconds, one from 0.4
  // back to 0 takes 0.2.
  zoomTween_.SetTween(ValueTo(*this, zoomLevel_, target, kZoomSpeed, [this](float level) {
                        SetZoomLevel(level);
                      }).BySpeed());
}

void groundZoomUI::SetZoomLevel(float level) {
  zoomLevel_ = level;
  arrowsCanvasGroup->SetAlpha(1 - level);
  for (const Ref<CanvasGroup>& group : canvasGroups) group->SetAlpha(1 - level);
  zoomCanvasGroup->SetAlpha(Lerp(1.f, kHeldButtonAlpha, level));
}

}  // namespace game
