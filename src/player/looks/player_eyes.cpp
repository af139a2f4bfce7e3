/*
 * Chooses which expression the eyes show. Picking up energy or ore asks for one for three seconds,
 * and SetStatsObjsActive settles which of the wanted ones is seen.
 */
#include "player/looks/player_eyes.hpp"

#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"

namespace game {
namespace {

constexpr float kLookSeconds = 3;
constexpr float kWakeSeconds = 0.4f;

}  // namespace

void playerEyes::OnFirstFrame() {
  groundBatteryUI::OnGetEnergyListener.Subscribe(
      this, [this] { ShowForAWhile(EyeStats::Love, loveEyeTween_); });
  groundBagUI::OnGetOreListener.Subscribe(
      this, [this](bool&) { ShowForAWhile(EyeStats::Kira, kiraEyeTween_); });
}

void playerEyes::SetStatsObjsActive(EyeStats stats, bool active) {
  wanted_[static_cast<size_t>(stats)] = active;
  bool covered = false;
  // Goes from the last expression down, so a wanted one covers those before it. With Love and Kira
  // both on, Kira shows; when it ends, Love appears.
  for (size_t i = wanted_.size(); i-- > 0;) {
    for (const Ref<Node>& node : eyeStatsObjsList[i]) node->SetActive(wanted_[i] && !covered);
    covered |= wanted_[i];
  }
}

void playerEyes::ShowForAWhile(EyeStats stats, Tween& timer) {
  // A repeat starts the three seconds afresh.
  timer.Kill();
  SetStatsObjsActive(stats, true);
  timer = DelayedCall(*this, kLookSeconds, [this, stats] {
            SetStatsObjsActive(stats, false);
          }).Unscaled();
}

void playerEyes::ActivateEyes() {
  const float scale = eyeObs.front()->Scale().x;
  for (const Ref<Node>& eye : eyeObs) {
    ScaleTo(eye->SetScale(0).SetActive(true), scale, kWakeSeconds).Eased(Ease::OutBack);
  }
}

}  // namespace game
