/*
 * Fades the canvas groups when holding a direction starts and brings them back when it ends, with
 * one tween slot for each group.
 */
#include "player/input/ui_skelton_controller.hpp"

#include "engine/render/canvas.hpp"
#include "player/input/player_arrow_input.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kFadedAlpha = 0.15f;
// In opacity a second.
constexpr float kFadeOutSpeed = 5;
constexpr float kFadeInSpeed = 3;

}  // namespace

void uiSkeltonController::OnFirstFrame() {
  playerArrowInput::OnChangeInputStatsListener.Subscribe(this,
                                                         &uiSkeltonController::OnChangeInputStats);
  // The slots are matched to the groups by index, so the groups must be filled in before the first
  // frame.
  monoTweens_.resize(canvasGroups.size());
}

void uiSkeltonController::OnChangeInputStats(bool whileInput) {
  const SaveDataSetting& settings = *SaveManager::saveDataSetting;
  if (!settings.uiSkeltonWhenAction) return;
  // The setting counts tenths of a second: 5 waits 0.5 seconds before the return. Fading out has
  // no delay.
  const float delay = static_cast<float>(settings.uiSkeltonAnimTimeCount) * 0.1f;
  for (size_t i = 0; i < canvasGroups.size(); ++i) {
    const Tween fade = whileInput ? FadeTo(canvasGroups[i], kFadedAlpha, kFadeOutSpeed)
                                  : FadeTo(canvasGroups[i], 1, kFadeInSpeed).Delayed(delay);
    monoTweens_[i].SetTween(fade.BySpeed().Linear());
  }
}

}  // namespace game
