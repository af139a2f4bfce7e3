/*
 * Sounds each hit, shows its number and adds it to a sum without passing it to the base class. The
 * first hit starts a timed routine that logs the sum as a rate.
 */
#include "ground/blocks/block_dps_checker.hpp"

#include <cmath>

#include "core/sound/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/feedback/damage_text.hpp"

namespace game {

AudioClip block_dpsChecker::digSound() const { return StoneDigSound(); }

AudioClip block_dpsChecker::destroySound() const {
  throw std::logic_error("The practice block never breaks");
}

void block_dpsChecker::GetDamage(int getDamage, float damageMulti, bool critical) {
  SoundManager::PlayOneShotRand(digSound());
  BlockDamageTextCreator::SetText(getDamage, pos, damageMulti, critical);
  damageSum_ += getDamage;
  if (!cor_.IsRunning()) cor_ = StartRoutine(ShowDPS());
}

Routine block_dpsChecker::ShowDPS() {
  co_await Seconds(time);
  // Reading the sum also resets it for the next measurement: 450 damage in 3 seconds logs 150.
  Log::Info(std::to_string(std::llrint(static_cast<double>(std::exchange(damageSum_, 0)) / time)));
}

}  // namespace game
