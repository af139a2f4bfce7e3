/*
 * Refreshes the labels of the readouts on every frame, except the frame rate, which is averaged
 * over an interval.
 */
#include "debug/probes/readouts.hpp"

#include <fmt/format.h>

#include "engine/storage/preferences.hpp"
#include "engine/text/label.hpp"
#include "engine/time/clock.hpp"
#include "player/player_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {

void debugPosDisplay::OnUpdate() {
  const Cell pos = PlayerManager::Entity().playerPos;
  GetNode().Require<Label>().SetText(fmt::format("({}, {})", pos.x, pos.y));
}

void debugCountUp::OnUpdate() {
  GetNode().Require<Label>().SetText(
      std::to_string(Preferences::GetInt(SaveManager::kRetryCountKey)));
}

void ForDebug::FpsCounter::OnUpdate() {
  ++count_;
  timeElapsed_ += Clock::RealDelta();
  if (timeElapsed_ < updateInterval) return;
  // With an interval of 0.5 seconds, 30 frames give 60.
  const float rate = static_cast<float>(std::exchange(count_, 0)) / updateInterval;
  GetNode().Require<Label>().SetText(fmt::format("FPS : {}", rate));
  // Keeps the surplus: after 0.52 seconds, 0.02 count towards the next interval, so the intervals
  // do not drift.
  timeElapsed_ -= updateInterval;
}

}  // namespace game
