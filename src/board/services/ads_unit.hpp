#pragma once

#include <functional>
#include <string>

#include "core/game.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/time/clock.hpp"

namespace game {

/// Keeps one ad placement loaded and shows it. A show that fails ends like one that was skipped.
class AdsUnit : public Component, public AdListener {
 public:
  /// Outlives the scene.
  AdService* service = nullptr;

  virtual std::string AdId() const = 0;
  bool IsReady() const { return ready_; }
  void LoadAd() { service->Load(AdId(), *this, *this); }
  void ShowAd() { service->Show(AdId(), *this, *this); }

  void OnAdLoaded(const std::string& /*placementId*/) override { ready_ = true; }
  void OnAdFailedToLoad(const std::string&, AdError, const std::string&) override {}
  void OnAdShowFailure(const std::string& placementId, AdError, const std::string&) override;
  void OnAdShowStart(const std::string& /*placementId*/) override {}
  void OnAdShowClick(const std::string& /*placementId*/) override {}
  void OnAdShowComplete(const std::string& placementId, AdResult result) override;

 protected:
  virtual void CompleteAd(AdResult result) = 0;

 private:
  bool ready_ = false;
};

/// The ad between two places of a warp.
class AdsInterstitial : public AdsUnit {
 public:
  std::string AdId() const override { return "Interstitial_Android"; }
  /// `after` runs however the show ends.
  void ShowIntAd(Action after);

 protected:
  void CompleteAd(AdResult result) override;

 private:
  Action afterAdMethod_;
};

/// The ad that the player chooses to watch for a reward.
class AdsReward : public AdsUnit {
 public:
  using AfterAdMethod = std::function<void(bool completed)>;

  std::string AdId() const override { return "Rewarded_Android"; }
  /// Stops the game until the ad ends, before `after` runs.
  void ShowRewardAd(AfterAdMethod after);

 protected:
  void CompleteAd(AdResult result) override;

 private:
  AfterAdMethod afterAdMethod_;
  PauseHold pause_;
};

}  // namespace game
