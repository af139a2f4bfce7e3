#pragma once

#include <string>

#include "engine/base/object.hpp"

namespace engine {

/// How the showing of an ad ended. Only Completed counts as watched.
enum class AdResult { Skipped, Completed, Undetermined };
enum class AdError { NotInitialized, NotLoaded, AlreadyShowing };

class AdStartListener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdError error, const std::string& message) = 0;

 protected:
  ~AdStartListener() = default;
};

/// Hears about one placement. Every Show ends in exactly one failure or one completion.
class AdListener {
 public:
  virtual void OnAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdFailedToLoad(const std::string& placementId, AdError error,
                                const std::string& message) = 0;
  virtual void OnAdShowFailure(const std::string& placementId, AdError error,
                               const std::string& message) = 0;
  virtual void OnAdShowStart(const std::string& placementId) = 0;
  virtual void OnAdShowClick(const std::string& placementId) = 0;
  virtual void OnAdShowComplete(const std::string& placementId, AdResult result) = 0;

 protected:
  ~AdListener() = default;
};

/// A provider of full-screen ads. Listeners are called on the main thread, whatever the time
/// scale, and only while `owner`, the object that they are part of, is alive.
class AdService {
 public:
  virtual ~AdService() = default;

  virtual void Initialize(const std::string& gameId, bool testMode, const Object& owner,
                          AdStartListener& listener) = 0;
  virtual void Load(const std::string& placementId, const Object& owner, AdListener& listener) = 0;
  /// Uses up the loaded ad: load the placement again afterwards.
  virtual void Show(const std::string& placementId, const Object& owner, AdListener& listener) = 0;
};

}  // namespace engine
