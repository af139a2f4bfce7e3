/*
 * Runs the store's rating flow as a coroutine: request first, then launch if that succeeded.
 */
#include "board/services/review_requester.hpp"

#include "engine/base/log.hpp"
#include "engine/services/store_review.hpp"
#include "state/save/save_manager.hpp"

namespace game {

void ReviewRequester::RequestReview(Action afterReviewMethod) {
  Log::Info("RequestReview");
  StartRoutine(Review(std::move(afterReviewMethod)));
}

Routine ReviewRequester::Review(Action after) {
  StoreReview::Outcome outcome = co_await store_.RequestFlow();
  if (outcome.Succeeded()) outcome = co_await store_.LaunchFlow();
  if (outcome.Succeeded()) {
    // Set only when both steps succeed; after a failure in either one, the flag keeps its value.
    SaveManager::saveDataGeneral->AllreadyRequestReview = true;
  } else {
    Log::Info(outcome.errorCode);
  }
  if (after) after();
}

}  // namespace game
