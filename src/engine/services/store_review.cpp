/*
 * Answers both steps a frame later with a default outcome, whose empty error code counts as
 * success.
 */
#include "engine/services/store_review.hpp"

#include "engine/time/routine.hpp"

namespace engine {
namespace {

Task<StoreReview::Outcome> Succeed() {
  co_await NextFrame();
  co_return {};
}

}  // namespace

Task<StoreReview::Outcome> SilentStoreReview::RequestFlow() { return Succeed(); }

Task<StoreReview::Outcome> SilentStoreReview::LaunchFlow() { return Succeed(); }

}  // namespace engine
