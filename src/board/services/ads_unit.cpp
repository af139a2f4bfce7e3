/*
 * Turns the end of a show into a reload followed by the caller's callback.
 */
#include "board/services/ads_unit.hpp"

#include "engine/time/clock.hpp"

namespace game {

void AdsUnit::OnAdShowFailure(const std::string& placementId, AdError, const std::string&) {
  OnAdShowComplete(placementId, AdResult::Undetermined);
}

void AdsUnit::OnAdShowComplete(const std::string& placementId, AdResult result) {
  if (placementId != AdId()) return;
  // The next ad is requested before the callback runs, so readiness is already reset there.
  ready_ = false;
  LoadAd();
  CompleteAd(result);
}

void AdsInterstitial::ShowIntAd(Action after) {
  afterAdMethod_ = std::move(after);
  ShowAd();
}

void AdsInterstitial::CompleteAd(AdResult /*result*/) {
  // Calls a copy, because the callback may start another show and replace the member.
  if (const Action after = afterAdMethod_) after();
}

void AdsReward::ShowRewardAd(AfterAdMethod after) {
  afterAdMethod_ = std::move(after);
  // Held until CompleteAd, which releases it before the callback.
  pause_.Take();
  ShowAd();
}

void AdsReward::CompleteAd(AdResult result) {
  pause_.Release();
  if (const AfterAdMethod after = afterAdMethod_) after(result == AdResult::Completed);
}

}  // namespace game
