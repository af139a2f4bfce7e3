#pragma once

#include <optional>
#include <set>

#include "engine/base/event.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/time/task.hpp"

namespace engine {

/// Stands in for an ad network: every ad is a plain card that shows for a few seconds of real time
/// and can be skipped. The game draws the card from the two events.
class CardAds final : public AdService {
 public:
  static constexpr float kCardSeconds = 4;

  /// The run's one instance.
  static CardAds& Current();

  Event<const std::string& /*placementId*/> CardOpened;
  /// Raised before the placement's listener hears the result.
  Event<> CardClosed;

  void Initialize(const std::string& gameId, bool testMode, const Object& owner,
                  AdStartListener& listener) override;
  void Load(const std::string& placementId, const Object& owner, AdListener& listener) override;
  void Show(const std::string& placementId, const Object& owner, AdListener& listener) override;

  bool IsShowing() const { return card_.has_value(); }
  float SecondsLeft() const { return card_ ? card_->secondsLeft : 0; }
  /// Ends the card early, on the next frame, as not watched.
  void Skip();

 private:
  struct Card {
    float secondsLeft = kCardSeconds;
    bool skipped = false;
  };

  Routine Start(ObjectId owner, AdStartListener* listener);
  Routine Fetch(std::string placementId, ObjectId owner, AdListener* listener);
  Routine ShowCard(std::string placementId, ObjectId owner, AdListener* listener);

  bool initialized_ = false;
  std::set<std::string> loaded_;
  std::optional<Card> card_;
};

}  // namespace engine
