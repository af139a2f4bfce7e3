#pragma once

#include "core/scene/scene_entity.hpp"

namespace engine {
class StoreReview;
}

namespace game {

/// Asks the store to show its rating dialog, and notes in the save when it has.
class ReviewRequester : public SceneEntity<ReviewRequester> {
 public:
  /// `store` must outlive the scene.
  explicit ReviewRequester(StoreReview& store) : store_(store) {}

  /// `afterReviewMethod` may be empty; it runs whatever the outcome.
  void RequestReview(Action afterReviewMethod);

 private:
  Routine Review(Action after);

  StoreReview& store_;
};

}  // namespace game
