#include "tutorial/pages/parts/use_battery_gimlo.hpp"

#include "core/util/node_ext.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"

namespace game::TutorialContents {

void useBattery1Gimlo::OnFirstFrame() { costText->SetText(std::to_string(costValue)); }

Routine useBattery1Gimlo::Dig() {
  while (true) {
    co_await RealSeconds(digInterval);
    if (hp_ <= 0) hp_ = maxHp;
    PopCost();
    hp_ = std::max(0, hp_ - costValue);
    TransformExt::SetScaleY(*fillBarTM, static_cast<float>(hp_) / maxHp);
  }
}

void useBattery1Gimlo::PopCost() {
  costText->SetAlpha(1).GetNode().SetScale(0);
  ScaleTo(costText, 1, 0.1f).Unscaled().OnComplete([text = costText] {
    FadeTo(text, 0, 0.3f).Delayed(0.45f).Unscaled();
  });
}

}  // namespace game::TutorialContents
