#pragma once

#include "board/services/ads_unit.hpp"
#include "core/scene/scene_entity.hpp"

namespace game {

/// Starts the ad service, with one unit for each placement on its own node. When the start fails,
/// no ad is ever ready.
class AdsManager : public SceneEntity<AdsManager>, public AdStartListener {
 public:
  /// `service` must outlive the scene.
  explicit AdsManager(AdService& service) : service_(service) {}

  Ref<AdsInterstitial> adsInterstitial;
  Ref<AdsReward> adsReward;

  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(StartService()); }
  void OnInitializationComplete() override;
  void OnInitializationFailed(AdError, const std::string&) override {}

 private:
  static constexpr bool kTestMode = false;

  Routine StartService();

  AdService& service_;
};

}  // namespace game
