/*
 * Unfolds and folds a modal window by scaling its height between 0 and 1 while the panel behind it
 * fades, with the screen covered until the animation ends.
 */
#include "menu/framework/building_menu_sub_window.hpp"

#include "core/motion/screen_cover.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween.hpp"

namespace game {
namespace {

constexpr float kPanelAlpha = 0.6f;

}  // namespace

void BuildingMenuSubWindow::OpenWindow(Action afterOpenWindowMethod, float animTime) {
  // The base `InitSet` clears the flag; an override that skipped it would run again at each
  // opening.
  if (initSet_) InitSet();
  ScreenCover::SetActive(true);
  GetNode().SetActive(true);
  FadeTo(panelImage, kPanelAlpha, animTime);
  ScaleYTo(windowTM, 1, animTime).OnComplete([after = std::move(afterOpenWindowMethod)] {
    // Lifted before the callback, which may thus raise a cover of its own.
    ScreenCover::SetActive(false);
    if (after) after();
  });
}

void BuildingMenuSubWindow::CloseWindow(float animTime) {
  ScreenCover::SetActive(true);
  FadeTo(panelImage, 0, animTime);
  ScaleYTo(windowTM, 0, animTime).OnComplete([this] {
    ScreenCover::SetActive(false);
    // Hidden only at the end, or the folding would not be seen.
    GetNode().SetActive(false);
  });
}

void BuildingMenuSubWindow::SwitchStats() {
  const bool show = !GetNode().IsActive();
  panelImage->SetAlpha(show ? kPanelAlpha : 0);
  windowTM->SetScale({1, show ? 1 : 0});
  GetNode().SetActive(show);
}

}  // namespace game
