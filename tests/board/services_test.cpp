/*
 * Runs the ads manager and the review requester in a bare scene and checks that their callers are
 * called back even when the ad or the store fails. The review test uses a store whose two answers
 * are set by the test.
 */
#include "board/services/ads_manager.hpp"
#include "board/services/review_requester.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/card_ads.hpp"
#include "engine/services/store_review.hpp"
#include "engine/time/clock.hpp"
#include "state/save/save_manager.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using AdsTest = SceneTest;

TEST_F(AdsTest, AShowThatFailsStillEndsAndLetsTheGameGoOn) {
  auto& ads = Scene::Root().AddChild().Add<AdsManager>(CardAds::Current());
  ads.SetEnabled(false);
  // Starts empty, so a callback that never ran differs from one that reported false.
  std::optional<bool> completed;
  bool warped = false;
  ads.adsReward->ShowRewardAd([&](bool watched) { completed = watched; });
  ads.adsInterstitial->ShowIntAd([&] { warped = true; });
  Frames(2);
  EXPECT_EQ(completed, false);
  EXPECT_TRUE(warped);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_FALSE(ads.adsReward->IsReady());
}

// Both answers are read when the flow runs, so the test can change them between requests.
struct ScriptedStore : StoreReview {
  Outcome request;
  Outcome launch;

  Task<Outcome> RequestFlow() override { co_return request; }
  Task<Outcome> LaunchFlow() override { co_return launch; }
};

using ReviewTest = SceneTest;

TEST_F(ReviewTest, AlwaysCallsBackAndRemembersOnlyASuccess) {
  ScriptedStore store;
  auto& requester = Scene::Root().AddChild().Add<ReviewRequester>(store);
  // A text stands for an error in that step. The success comes last because the saved flag is not
  // reset between cases.
  for (const auto& [request, launch, remembered] :
       {std::tuple{"no store", "", false}, {"", "refused", false}, {"", "", true}}) {
    store.request = {request};
    store.launch = {launch};
    bool called = false;
    requester.RequestReview([&] { called = true; });
    Frames(2);
    EXPECT_TRUE(called);
    EXPECT_EQ(SaveManager::saveDataGeneral->AllreadyRequestReview, remembered);
  }
}

}  // namespace
}  // namespace game
