/*
 * Plays the part of an ad provider with coroutines that wait frame by frame. Initialize and Load
 * report success a frame later, Show hands a loaded placement to ShowCard, and refusals reach the
 * listener inside the call itself. The countdown, Skip and IsShowing all share card_.
 */
#include "engine/services/card_ads.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/base/run.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/routine.hpp"

namespace engine {
namespace {

constexpr const char* kNotInitialized = "The ads have not been initialised";
// Time spent in the background arrives as one long frame, and is not time spent watching.
constexpr float kLongestFrame = 0.25f;

}  // namespace

CardAds& CardAds::Current() { return RunLocal<CardAds>(); }

void CardAds::Initialize(const std::string&, bool, const Object& owner, AdStartListener& listener) {
  // Passes the id because the owner may be gone by the next frame; the listener is part of it and
  // is used only after IsAlive.
  StartDetached(Start(owner.Id(), &listener));
}

void CardAds::Load(const std::string& placementId, const Object& owner, AdListener& listener) {
  if (initialized_) {
    StartDetached(Fetch(placementId, owner.Id(), &listener));
  } else {
    listener.OnAdFailedToLoad(placementId, AdError::NotInitialized, kNotInitialized);
  }
}

void CardAds::Show(const std::string& placementId, const Object& owner, AdListener& listener) {
  if (!initialized_) {
    listener.OnAdShowFailure(placementId, AdError::NotInitialized, kNotInitialized);
  } else if (IsShowing()) {
    listener.OnAdShowFailure(placementId, AdError::AlreadyShowing, "Another ad is showing");
  } else if (loaded_.erase(placementId) == 0) {
    // The erase both tests for the ad and uses it up. It comes last, so a Show refused for another
    // reason keeps the ad loaded.
    listener.OnAdShowFailure(placementId, AdError::NotLoaded, "No ad is loaded");
  } else {
    StartDetached(ShowCard(placementId, owner.Id(), &listener));
  }
}

void CardAds::Skip() {
  if (card_) card_->skipped = true;
}

Routine CardAds::Start(ObjectId owner, AdStartListener* listener) {
  co_await NextFrame();
  initialized_ = true;
  if (owner.IsAlive()) listener->OnInitializationComplete();
}

Routine CardAds::Fetch(std::string placementId, ObjectId owner, AdListener* listener) {
  co_await NextFrame();
  loaded_.insert(placementId);
  if (owner.IsAlive()) listener->OnAdLoaded(placementId);
}

Routine CardAds::ShowCard(std::string placementId, ObjectId owner, AdListener* listener) {
  card_ = Card{};
  Guarded([&] { CardOpened.Raise(placementId); });
  Guarded([&] { listener->OnAdShowStart(placementId); });
  while (card_->secondsLeft > 0 && !card_->skipped) {
    co_await NextFrame();
    // Thirty seconds in the background take only 0.25 off the card: 4 becomes 3.75.
    const float watched = std::min(Clock::RealDelta(), kLongestFrame);
    card_->secondsLeft = std::max(card_->secondsLeft - watched, 0.f);
  }
  // Time decides: a skip in the frame in which the countdown reaches 0 still gives Completed.
  const AdResult result = card_->secondsLeft > 0 ? AdResult::Skipped : AdResult::Completed;
  // Cleared before the callbacks, so that a Show from within them is not refused as
  // AlreadyShowing.
  card_.reset();
  Guarded([&] { CardClosed.Raise(); });
  if (owner.IsAlive()) listener->OnAdShowComplete(placementId, result);
}

}  // namespace engine
