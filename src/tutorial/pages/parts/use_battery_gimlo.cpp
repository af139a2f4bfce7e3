/*
 * A routine takes `costValue` from the charge every 1.1 real seconds and redraws the bar and the
 * number.
 */
#include "tutorial/pages/parts/use_battery_gimlo.hpp"

#include <algorithm>

#include "core/util/node_ext.hpp"
#include "engine/text/label.hpp"

namespace game::TutorialContents {

void useBattery1Gimlo::OnFirstFrame() { ShowEnergy(); }

Routine useBattery1Gimlo::Dig() {
  while (true) {
    co_await RealSeconds(digInterval);
    // The clamp at 0 lets the empty gauge show for one interval before the refill.
    hp_ = hp_ <= 0 ? maxHp : std::max(0, hp_ - costValue);
    ShowEnergy();
  }
}

void useBattery1Gimlo::ShowEnergy() {
  TransformExt::SetScaleY(*fillBarTM, static_cast<float>(hp_) / maxHp);
  energyText->SetText(std::to_string(hp_));
}

}  // namespace game::TutorialContents
