/*
 * Checks ads shown as cards, the opening of addresses, and sharing through the clipboard. Lambdas
 * put in place of the desktop's hooks note what would have reached the browser or the clipboard.
 * For ads, a diary listens to the start and to the shows and loads the next ad itself, so that one
 * show can follow another.
 */
#include <gmock/gmock.h>

#include "engine/host/test_host.hpp"
#include "engine/services/card_ads.hpp"
#include "engine/services/desktop.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/files.hpp"
#include "engine/time/clock.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

struct AdDiary final : Object, AdStartListener, AdListener {
  using Text = const std::string&;

  void OnInitializationComplete() override { CardAds::Current().Load("ad", *this, *this); }
  void OnInitializationFailed(AdError, Text) override {}
  void OnAdLoaded(Text) override { heard.push_back("loaded"); }
  void OnAdFailedToLoad(Text, AdError, Text) override {}
  void OnAdShowFailure(Text, AdError, Text) override { heard.push_back("failed"); }
  void OnAdShowStart(Text) override {}
  void OnAdShowClick(Text) override {}
  void OnAdShowComplete(Text, AdResult result) override {
    heard.push_back(result == AdResult::Completed ? "watched" : "skipped");
    // Loads again, so that the next Show() finds an ad.
    OnInitializationComplete();
  }

  std::vector<std::string> heard;
};

using StandIns = SceneTest;

TEST_F(StandIns, AnAdCardIsWatchedOrSkippedWhileTheGameIsPaused) {
  CardAds& ads = CardAds::Current();
  AdDiary diary;
  Clock::SetTimeScale(0);
  // Comes before Initialize(), so this show fails.
  ads.Show("ad", diary, diary);
  ads.Initialize("game", false, diary, diary);
  Frames(3);

  ads.Show("ad", diary, diary);
  // The card runs on although the time scale is 0: it still shows 0.1 s before its end and is gone
  // 0.1 s after it.
  Advance(CardAds::kCardSeconds - 0.1f);
  EXPECT_TRUE(ads.IsShowing());
  Advance(0.2f);

  ads.Show("ad", diary, diary);
  ads.Skip();
  Frames(3);
  EXPECT_THAT(diary.heard,
              ElementsAre("failed", "loaded", "watched", "loaded", "skipped", "loaded"));
}

TEST_F(StandIns, OnlyWebAddressesReachTheBrowser) {
  std::vector<std::string> opened;
  Desktop::Current().openUrl = [&](const std::string& url) { return opened.push_back(url), true; };
  // A file, something like a program option and an empty string are dropped; the web address
  // arrives unchanged.
  for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.org/?a=1&b=%20"}) {
    OpenUrl(url);
  }
  EXPECT_THAT(opened, ElementsAre("https://example.org/?a=1&b=%20"));
}

TEST_F(StandIns, SharingKeepsEveryPictureAndSharesNothingWithoutOne) {
  const TestHost host;
  std::vector<std::string> copied;
  std::vector<std::string> kept;
  Desktop::Current().setClipboard = [&](const auto& text) { return copied.push_back(text), true; };
  ClipboardShareSheet& sheet = ClipboardShareSheet::Current();
  sheet.Shared.Subscribe([&](const auto& result) { kept.push_back(result.picturePath); });

  const std::string picture = DataFolder::CachePath() + "/picture.png";
  // No picture exists yet: nothing is copied, but a result with an empty path is still reported.
  sheet.Share(picture, "missing");
  // Both shares use the same file, so the first result can read "first" at the end only if the
  // sheet kept a copy of its own.
  for (const char* content : {"first", "second"}) {
    Files::Replace(picture, content);
    sheet.Share(picture, content);
  }
  EXPECT_THAT(copied, ElementsAre("first", "second"));
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0], "");
  EXPECT_EQ(Files::Read(kept[1]), "first");
  EXPECT_EQ(Files::Read(kept[2]), "second");
}

}  // namespace
}  // namespace engine
