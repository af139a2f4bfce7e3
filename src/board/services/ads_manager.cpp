/*
 * Creates the two ad units, starts the service two frames after the first, and loads both ads once
 * it reports success.
 */
#include "board/services/ads_manager.hpp"

#include "core/build_settings.hpp"

namespace game {

void AdsManager::OnCreate() {
  SceneEntity::OnCreate();
  adsInterstitial = GetNode().Add<AdsInterstitial>();
  adsReward = GetNode().Add<AdsReward>();
  // LoadAd and ShowAd dereference this pointer, so it is set before the service starts.
  adsInterstitial->service = &service_;
  adsReward->service = &service_;
}

Routine AdsManager::StartService() {
  co_await NextFrame();
  co_await NextFrame();
  service_.Initialize(std::string(build_settings::kAdsGameId), kTestMode, *this, *this);
}

void AdsManager::OnInitializationComplete() {
  adsInterstitial->LoadAd();
  adsReward->LoadAd();
}

}  // namespace game
