/*
 * Counts a number up on a flame icon: `PlayAnim` clears the old state, and `CountUp` then runs one
 * step every 0.3 s of real time.
 */
#include "base/smith/smith_fire_icon.hpp"

#include <fmt/format.h>

#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"

namespace game {

void smithFireIcon::PlayAnim(int value, float delayTime) {
  countText->SetText("");
  fireRTM->SetScale(1);
  StartRoutine(CountUp(value, delayTime));
}

void smithFireIcon::TestAnim() {
  const int value = Random::Cosmetic().Int(3, 10);
  Log::Info(std::to_string(value));
  PlayAnim(value, 0);
}

Routine smithFireIcon::CountUp(int value, float delayTime) {
  co_await RealSeconds(delayTime);
  // A value of 0 leaves the label empty. With 3 and no delay, "×1", "×2" and "×3" appear at 0, 0.3
  // and 0.6 s.
  for (int count = 1; count <= value; ++count) {
    SoundManager::PlayOneShotRand(SoundList::Entity().smithFireSound);
    ScaleTo(fireRTM, 1.2f, 0.1f).Linear().Yoyo().Unscaled();
    countText->SetText(fmt::format("×{}", count));
    co_await RealSeconds(0.3f);
  }
}

}  // namespace game
