#pragma once

#include <string>

#include "engine/time/task.hpp"

namespace engine {

/// A store's flow for asking the player to rate the game: request it, then launch it.
class StoreReview {
 public:
  struct Outcome {
    /// Empty on success.
    std::string errorCode;

    bool Succeeded() const { return errorCode.empty(); }
  };

  virtual ~StoreReview() = default;

  virtual Task<Outcome> RequestFlow() = 0;
  virtual Task<Outcome> LaunchFlow() = 0;
};

/// Stands in where there is no store: it shows nothing, and both steps succeed on the next frame.
class SilentStoreReview final : public StoreReview {
 public:
  Task<Outcome> RequestFlow() override;
  Task<Outcome> LaunchFlow() override;
};

}  // namespace engine
