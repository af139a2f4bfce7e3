/*
 * Presses the share buttons found around the game and checks the text and the picture that each
 * one hands over. The fixture is itself the share sheet: it installs itself in the share manager
 * and keeps every text and the bytes of the latest picture. Most tests bring the game to a page
 * and then call one helper that waits, shares and checks. The last test builds two buttons of its
 * own to look closely at their texts and at the clipping of the picture.
 */
#include <gmock/gmock.h>

#include "core/kit/text.hpp"
#include "core/scene/stage_layers.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/storage/files.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"
#include "state/share/record_share_buttons.hpp"
#include "support/game/amulet_steps.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/deep_steps.hpp"
#include "support/game/game_test.hpp"
#include "support/game/ore_tree_steps.hpp"

namespace game {
namespace {

class ShareTest : public GameTest, public ShareSheet {
 protected:
  ShareTest() {
    StartPastTutorials(EquipSampleCompanions);
    ShareManager::Entity().sheet = this;
  }

  void Share(const std::string& picturePath, const std::string& text) override {
    // Keeps the bytes instead of the path, so later checks do not depend on the file still being
    // there.
    picture_ = Files::Read(picturePath);
    texts_.push_back(text);
  }

  /// The text that a tap on the button shares.
  std::string TapShare(const Aim& button) {
    // Set again before each tap, since some tests restart the game after the constructor ran.
    ShareManager::Entity().sheet = this;
    TapWhenReady(button);
    Step(3);
    // If nothing was ever shared, size() - 1 wraps around to a huge index and at() throws, which
    // fails the test.
    return texts_.at(texts_.size() - 1);
  }

  void ExpectShares(const std::string& button, const std::string& text) {
    // Emptied first, so that a share without a picture makes PictureSize throw instead of
    // measuring the previous one.
    picture_.clear();
    WaitUntil([&] { return CanTap(button); }, 40);
    Wait(1);
    EXPECT_THAT(TapShare(button), testing::StartsWith(text));
    EXPECT_GT(PictureSize().x, 600) << button;
    // The button has to be usable again once the picture is taken.
    EXPECT_TRUE(CanTap(button));
  }

  // Reads the size from the PNG header, where the width fills bytes 16 to 19 and the height bytes
  // 20 to 23, highest byte first. The two low bytes of each are enough for sizes up to 65535: a
  // width of 1000 is stored as 3 and 232, and 3 * 256 + 232 gives 1000. The casts keep bytes above
  // 127 from counting as negative.
  Cell PictureSize() const {
    const auto at = [&](int offset) {
      return static_cast<uint8_t>(picture_.at(offset)) * 256 +
             static_cast<uint8_t>(picture_.at(offset + 1));
    };
    return {at(18), at(22)};
  }

  std::string picture_;
  std::vector<std::string> texts_;
};

TEST_F(ShareTest, AFailedPictureSharesNothingAndRestoresTheWindow) {
  OpenPauseMenu(*this, "items", "totem");
  {
    // Writes fail only inside this block, so the same button must work on the next tap, from the
    // same open window.
    const FileFaults fullDisk(
        [](FileStep step, const std::string&) { return step == FileStep::Write; });
    Tap("pause/totem/share");
    Wait(0.3f);
  }
  EXPECT_TRUE(texts_.empty());
  EXPECT_TRUE(ShowsText("nothing was shared"));
  EXPECT_THAT(
      TapShare("pause/totem/share"),
      testing::AllOf(testing::StartsWith("I dig with 2 totems: <Hungry><Star>\nClaydelver\niOS:"),
                     testing::EndsWith("\n#Claydelver")));
}

TEST_F(ShareTest, TheEquipmentWindowsEachGiveAPictureAndAText) {
  OpenPauseMenu(*this, "items", "gimlo");
  ExpectShares("pause/gimlo/share", "These are the gimlos");
  PressPauseBack(*this);
  Tap("pause/open_haniwa");
  ExpectShares("pause/haniwa/share", "Meet my haniwa");
  PressPauseBack(*this);
  PressPauseBack(*this);
  EnterBuilding(sites::kEquip);
  ExpectShares("pages/equip/share", "These are the gimlos");
}

TEST_F(ShareTest, TheEndingAndLaterRacesShareTheirResults) {
  StepOntoLastRow(*this);
  ExpectShares("ending/share", "I dug all the way");
  Tap("ending/close");
  WaitForLanding(*this);
  DismissNotices();

  // Set after the ending has been closed, so that the next arrival at the bottom shows the race
  // result.
  SaveManager::saveDataGeneral->showRepeatClearInfo = true;
  SaveManager::saveDataGeneral->repeatClear_reachTime = NormalReachTime(12345);
  StepOntoLastRow(*this, 3);
  ExpectShares("race_result/share", "I have reached the bottom");
}

TEST_F(ShareTest, AClearedRuinSharesItsRank) {
  // The mode is written directly, and the restart then builds the game in it.
  StageManager::AccessStageMode() = StageMode::Ruin;
  Restart();
  StepIntoRewardRoom(*this);
  ExpectShares("reward_room/share", "I cleared the rank 1 ruin!");
}

TEST_F(ShareTest, TheAmuletWorkshopSharesTheWornAmulet) {
  EnterAmuletWorkshop(*this);
  ExpectShares("pages/amulet/share", "Look at the amulet");
}

TEST_F(ShareTest, TheOreTreeSharesItsLevelAndItsBlessings) {
  SaveManager::saveDataGeneral->oreTreeUnlocked = true;
  // Added before the restart, so the building opens with a tree case already there.
  AddTreeCase({1, 2}, {3, 3});
  Restart();
  EnterBuilding(sites::kOreTree);
  ExpectShares("ore_tree/hub/share", "My ore tree has grown to level");
  OpenNewestTreeCase(*this);
  ExpectShares("pages/ore_tree/share", "These blessings");
}

TEST_F(ShareTest, TheBestTimeCanBeSharedOnceThereIsOne) {
  SaveManager::saveDataGeneral->alreadyShowEnding = true;
  EnterBuilding(sites::kStatistics);
  Tap("statistics/tab_1");
  // Having seen the ending is not enough: without a best time the button stays hidden.
  EXPECT_TRUE(Hidden("best_time/share"));
  LeaveBuilding();

  SaveManager::saveDataGeneral->bestReachTime = NormalReachTime(12345);
  EnterBuilding(sites::kStatistics);
  // Takes the expected time from the page, so the test does not repeat how a time is written.
  const std::string time = Text("best_time/value");
  EXPECT_THAT(TapShare("best_time/share"), testing::HasSubstr("bottom is " + time + "!"));
  EXPECT_EQ(PictureSize(), Cell(1000, 520));
  // The plaque may not stay on the page after the share.
  EXPECT_TRUE(Hidden("statistics/plaque"));
}

TEST_F(ShareTest, RecordsFillTheirTextsAndThePictureIsClippedToTheScreen) {
  Node& canvas = AddCanvas(Scene::Root(), "records", Layer::Board);
  // The area starts 100 to the left of the screen and is 400 wide, so 300 by 200 of it can be
  // seen, which is the size expected of the picture.
  Node& area = kit::Box(canvas, "area", kit::BottomLeft(-100, 50, 400, 200));
  Label& shown = kit::Text(canvas, "shown", kit::Fill());
  // The size tags must not reach the shared text, which reads 1m02.
  Label& source = kit::Text(canvas, "source", kit::Fill(), "1<size=50%>m</size>02");

  auto& time = kit::ShareButton<shareButtonTime>(canvas, kit::Center(-200, 0, 130, 130), area,
                                                 LocString("TwitterShare", "Share_Time"));
  time.timeText = shown;
  time.timeTextBase = source;
  EXPECT_THAT(TapShare(time), testing::HasSubstr(" 1m02!"));
  EXPECT_EQ(PictureSize(), Cell(300, 200));

  auto& ruin = kit::ShareButton<shareButtonRuin>(canvas, kit::Center(200, 0, 130, 130), area,
                                                 LocString("TwitterShare", "Share_Ruin"));
  ruin.showText = shown;
  ruin.getOreCountText = source;
  source.GetNode().SetActive(false);
  // Index 1 is rank 1. A single clear is shared without a count and leaves the label empty; from
  // the second clear on, both name the number.
  SaveManager::saveDataRuin->ruinClearCounts[1] = 1;
  EXPECT_THAT(TapShare(ruin), testing::StartsWith("I cleared the rank 1 ruin!"));
  EXPECT_EQ(shown.Text(), "");
  SaveManager::saveDataRuin->ruinClearCounts[1] = 2;
  EXPECT_THAT(TapShare(ruin), testing::HasSubstr("rank 1 ruin 2 times"));
  EXPECT_EQ(shown.Text(), "Cleared 2 times");
}

}  // namespace
}  // namespace game
