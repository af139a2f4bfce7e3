/*
 * Drives the settings pages of the running game and checks that a change acts at once and is still
 * there after a restart. The links test replaces the function that opens addresses and records
 * what each link would open in English and in Japanese. The error report needs no game: its
 * address is built from fixed values and compared as a whole.
 */
#include <gmock/gmock.h>

#include "board/links/error_report.hpp"
#include "board/links/external_link_page.hpp"
#include "engine/render/canvas.hpp"
#include "engine/services/desktop.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/slider.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, ChangesActAtOnceAndSurviveARestart) {
  StartPastTutorials();
  OpenPauseMenu(*this, "settings");
  // The slider counts steps, not seconds: step 4 is shown as 1.0 s, while the save keeps the 4.
  Slide("damage_time/slider", 4);
  EXPECT_EQ(Text("damage_time/caption"), "Time on screen: 1.0 s");
  Tap("digits/tab_2");
  Tap("dig/damage_numbers");
  // With damage numbers switched off, the option that limits their size can no longer be tapped.
  EXPECT_FALSE(CanTap("dig/limit_size"));

  Tap("settings/tabs/tab_1");
  Tap("general/high_performance");
  EXPECT_EQ(Clock::TargetFrameRate(), 30);
  const float arrowsY = Find("arrows/down").WorldPosition().y;
  // Pressed without letting go, because the menu is see-through only while the slider is held.
  // Release brings the alpha back to 1. The arrows have then risen by 100 from the height read
  // just before, while the saved value is 190.
  Press(Find<Slider>("control_height/slider").PointOf(190));
  EXPECT_FLOAT_EQ(Find("pause/contents").Require<CanvasGroup>().Alpha(), 0.3f);
  Release();
  EXPECT_FLOAT_EQ(Find("pause/contents").Require<CanvasGroup>().Alpha(), 1);
  EXPECT_NEAR(Find("arrows/down").WorldPosition().y, arrowsY + 100, 0.1f);

  Tap("settings/tabs/tab_2");
  Slide("sound/effects/slider", 0.37f);
  Tap("sound/skip_amulet");
  Tap("language/next");
  // Reads a tab's caption to show that the new language reaches the open menu without a restart.
  EXPECT_EQ(Text("settings/tabs/tab_0"), "採掘");

  Restart();
  // Taken after the restart, so the values below are those that were loaded.
  const SaveDataSetting& saved = *SaveManager::saveDataSetting;
  EXPECT_EQ(saved.damageTextPlusAnimTimeCount, 4);
  EXPECT_EQ(saved.textSeparateType, TextSeparateType::FourDigid);
  EXPECT_FALSE(saved.damageTextOn);
  EXPECT_FALSE(saved.highPerformance);
  EXPECT_EQ(saved.PlayerUIPosY, 190);
  EXPECT_NEAR(saved.SoundVolume, 0.37f, 0.001f);
  EXPECT_FALSE(saved.skipGetAmuletWindow) << "amulets are still locked";
  EXPECT_EQ(Locale::Selected(), Locale::Japanese());
}

TEST_F(SettingsTest, LinksOpenTheServersPagesInTheGamesLanguageOrHideWithoutThem) {
  StartPastTutorials();
  std::vector<std::string> opened;
  Desktop::Current().openUrl = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  // The call gives a reference to a shared address, so this value holds until the test clears it
  // further down.
  subContentsExternalLink::SupportPagesAddress() = "https://help.test";
  // Starts from an empty list and returns a copy of it, so the two languages do not mix. The two
  // backs leave the links page and then the settings menu.
  const auto openAll = [&](const char* language) {
    opened.clear();
    Locale::Select(*Locale::Find(language));
    OpenPauseMenu(*this, "settings", "links");
    for (const char* link : {"social", "privacy", "licences", "report"}) {
      Tap(std::string("links/") + link);
    }
    PressPauseBack(*this);
    PressPauseBack(*this);
    return opened;
  };
  using testing::ElementsAre;
  using testing::StartsWith;
  // The link names differ from the paths: social leads to news. The report address is compared
  // only up to its first value, as the rest describes the machine that runs the test.
  EXPECT_THAT(openAll("en"),
              ElementsAre("https://help.test/en/news", "https://help.test/en/privacy",
                          "https://help.test/en/licenses",
                          StartsWith("https://help.test/en/report?usp=pp_url&entry.1116410517=")));
  EXPECT_THAT(openAll("ja"),
              ElementsAre("https://help.test/ja/news", "https://help.test/ja/privacy",
                          "https://help.test/ja/licenses",
                          StartsWith("https://help.test/ja/report?usp=pp_url&entry.1116410517=")));

  subContentsExternalLink::SupportPagesAddress().clear();
  OpenPauseMenu(*this, "settings", "links");
  for (const char* link : {"social", "privacy", "licences", "report"}) {
    EXPECT_TRUE(Hidden(std::string("links/") + link)) << link;
  }
  Tap("links/move_data");
  EXPECT_TRUE(Hidden("links/start"));
  PressPauseBack(*this);
  EXPECT_TRUE(Shown("links/start"));
  PressPauseBack(*this);
  EXPECT_TRUE(Shown("settings/tabs"));
}

// Reserved characters and bytes outside ASCII turn into percent codes: the & of the model becomes
// %26, and é becomes %C3%A9, one code for each of its two UTF-8 bytes. The mark M: stands before
// the model and is itself not escaped.
TEST(ErrorReportTest, EscapesEveryValueAndMarksTheModelInJapanese) {
  const ErrorReport report{"OS 1", "m&m", "é", "1.0", "English", "", "a=b\n"};
  const auto expected = [](const std::string& mark) {
    return "https://forms.test/f?usp=pp_url&entry.1116410517=OS%201&entry.994006947=" + mark +
           "m%26m::N:%C3%A9&entry.1358638883=1.0&entry.890803811=English&entry.358108659="
           "&entry.1086117849=a%3Db%0A";
  };
  EXPECT_EQ(report.Address("https://forms.test/f", false), expected(""));
  EXPECT_EQ(report.Address("https://forms.test/f", true), expected("M:"));
  EXPECT_EQ(report.Address("", false), "");
}

}  // namespace
}  // namespace game
