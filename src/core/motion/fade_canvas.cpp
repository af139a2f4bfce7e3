#include "core/motion/fade_canvas.hpp"

#include "engine/base/log.hpp"
#include "engine/render/canvas.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"

namespace game {

void FadeCanvas::SetText(std::string str) { text->SetText(std::move(str)); }

void FadeCanvas::FadeOut(Action afterFadeMethod, std::string str, float fadeTime) {
  SetText(std::move(str));
  canvas->SetEnabled(true);
  FadeTo(canvasGroup, 1, fadeTime).Unscaled().OnComplete(std::move(afterFadeMethod));
}

void FadeCanvas::FadeIn(float delayTime, float fadeTime, Action afterFadeMethod) {
  FadeTo(canvasGroup, 0, fadeTime)
      .Delayed(delayTime)
      .Unscaled()
      .OnComplete([this, after = std::move(afterFadeMethod)] {
        // A failing callback must not leave the clear curtain in the way of every touch.
        if (after) Guarded(after);
        canvas->SetEnabled(false);
      });
}

}  // namespace game
