/*
 * Checks the smaller widgets around the run: where they stand, when they hide, and how long their
 * pop-ups and fades last. Most tests change the game's state through its managers, bags or save
 * data and then read the result from the scene by node path. Waits are chosen just short of and
 * just past a widget's time, so a changed duration shows up here. Changed equipment reaches the
 * stats and widgets through SetEquip, which has to follow each edit.
 */
#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "ground/tuning/curse_info.hpp"
#include "hud_test.hpp"
#include "player/hud/depth/ground_depth_meter_ui.hpp"
#include "player/hud/equip/enchant_effect_display.hpp"
#include "player/hud/hud_places.hpp"
#include "player/hud/ruin/ground_curse_ui.hpp"
#include "player/hud/seal/ground_seal_ball_ui.hpp"
#include "player/looks/name_stack.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/ghost_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/views/item_views.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/sample_amulet.hpp"
#include "tutorial/notices/get_amulet_manager.hpp"

namespace game {
namespace {

using WidgetsTest = HudTest;

TEST_F(WidgetsTest, NoTwoPlacesOfAStageOverlap) {
  using namespace hud_place;
  // The two stages differ in their first two places and share the other 13. The vector is taken by
  // value so that the shared ones can be appended, which gives 15 places and 105 pairs for each
  // stage.
  for (std::vector places : {std::vector{Keys(), SealBalls()}, std::vector{Curse(), Altars()}}) {
    places.insert(places.end(),
                  {Bag(), Coins(), PickUpLog(), Depth(), Announcement(), PauseBoard(), MapButton(),
                   ArrowPad(), ZoomButton(), Equipment(), WarpButton(), WarpText(), GhostSwap()});
    std::vector<Rect> taken;
    for (const kit::Place& place : places) {
      // Builds a real box at the place and measures it in world space, because places anchored to
      // different corners cannot be compared by their own numbers.
      const Rect rect = kit::Box(Find("run"), "probe", place).WorldRect();
      for (size_t i = 0; i < taken.size(); ++i)
        EXPECT_FALSE(rect.Overlaps(taken[i])) << taken.size() << " and " << i;
      taken.push_back(rect);
    }
  }
  const auto probe = [&](const kit::Place& place) {
    return kit::Box(Find("run"), "probe", place).WorldRect();
  };
  // The overlap check sees just one tab's height, so the announcement has to stay clear of the
  // log's whole column.
  EXPECT_GT(probe(Announcement()).min.x, probe(PickUpLog()).max.x)
      << "the log's later tabs hang below its first";
}

TEST_F(WidgetsTest, SealBallsFollowThePlayersBand) {
  GoDown();
  groundSealBallUI::Entity().GetBall(0);
  groundSealBallUI::Entity().GetBall(1);
  groundSealBallUI::Entity().GetBall(1);
  // The border between two bands lies between rows -100 and -101. Three balls were taken, so
  // showing 2 and then 1 proves that the count is that of the band and not the total.
  WarpTo({14, -100});
  EXPECT_EQ(Count("seal_balls/ball"), 2);
  EXPECT_EQ(Text("depth/count"), "100");
  EXPECT_EQ(Find("depth/arrow").AnchoredPosition().x, 45);
  WarpTo({14, -101});
  EXPECT_EQ(Count("seal_balls/ball"), 1);
}

TEST_F(WidgetsTest, TheRuinShowsItsCurseAltarsAndLayers) {
  StageManager::ChangeStageMode(StageMode::Ruin);
  SaveDataGroundOtherRuin& ruin = *SaveManager::saveDataGroundOtherRuin;
  // Row -250 lies in the third layer of 100 rows, index 2, so these two altars are the ones
  // missing from the count.
  ruin.destroyedAltarCounts[2] = 2;
  WarpTo({0, -250});
  EXPECT_TRUE(Hidden("widgets/keys"));
  EXPECT_TRUE(Hidden("seal_balls"));
  EXPECT_EQ(Text("altars/count"),
            std::to_string(CurseInfo::Entity().AltarSumInLayer() - 2) + " left");

  const groundCurseUI& curse = Find<groundCurseUI>("widgets/curse");
  // A level takes 8 points. 24 is exactly level 3 with nothing left over, so even the first meter
  // image is empty; 23 is level 2 with 7 over, which fills the images up to index 6.
  GeneralBagCurse::SetExp(24);
  EXPECT_EQ(curse.meterImages[0]->GetSprite(), curse.meterEmptySprite);
  GeneralBagCurse::LoseEXP(1);
  EXPECT_EQ(Text("curse/level"), "2");
  EXPECT_EQ(curse.meterImages[6]->GetSprite(), curse.meterFillSprite);
  EXPECT_EQ(Audio::PlayCount("effects/curse_loss"), 1);

  // A layer is marked when the record stands on the first row below it: -101 marks index 0 and
  // -501 index 4. Rows -100 and -102 mark nothing, and the layers jumped over stay unmarked.
  for (const int record : {-1, -100, -101, -101, -102, -501}) {
    ruin.currentCaveReachRecord = record;
    groundDepthMeterUI::Entity().CheckRuinLayerClear();
  }
  EXPECT_EQ(ruin.markAltarPos, (std::array{true, false, false, false, true}));
  EXPECT_EQ(Audio::PlayCount("effects/reach"), 1);
}

TEST_F(WidgetsTest, GhostsCanBeSwappedWhileThereAreTwo) {
  GoDown();
  GeneralBagGhost::Add(GhostRank::Zero);
  EXPECT_TRUE(Hidden("ghost_swap"));
  GeneralBagGhost::Add(GhostRank::Two);
  TapWhenReady("ghost_swap/button");
  EXPECT_EQ(Find<Image>("ghost_swap/icon").GetSprite(),
            CommonData::Entity().GetGhostData(GhostRank::Two).stageSpriteFine1);
  // Use takes the front ghost out of the bag. One remains, so there is nothing to swap with and
  // the button hides again.
  EXPECT_EQ(GeneralBagGhost::Use()->rank, GhostRank::Two);
  EXPECT_TRUE(Hidden("ghost_swap"));
}

TEST_F(WidgetsTest, ATapSwitchesSetsOnlyWhileThereIsASecond) {
  playerEquipInfo& equip = playerEquipInfo::Entity();
  Tap("equip_sets");
  EXPECT_EQ(equip.currentEquipNumber, EquipNumber::Zero);

  // A reference to the slot itself, so assigning to it fills or empties the second set.
  GimloPtr& second = CommonData::Entity().GetEquipGimlo(1, 0);
  second = std::make_shared<GimloInfo>(77, 8, 1, std::vector<EnchantStats>{},
                                       std::vector{OreDataList::Get(3)});
  equip.SetEquip(false);
  Tap("equip_sets");
  EXPECT_EQ(playerEquipInfo::Current().Atk, 77);
  EXPECT_EQ(Find<Graphic>("side/gimlo_blade").GetColor(), second->GimloColor());

  // Emptying the set in use must bring the player back to set Zero at the next SetEquip.
  second = nullptr;
  equip.SetEquip(false);
  EXPECT_EQ(equip.currentEquipNumber, EquipNumber::Zero);
  EXPECT_TRUE(Hidden("equip_sets/set_1"));
}

TEST_F(WidgetsTest, ASetShowsOnlyThePipsOfItsCostRedFromTheFirstOverSix) {
  const CommonData& common = CommonData::Entity();
  // Turns the row of pips into a string: '-' for hidden, R for red, B for blue and E for any other
  // sprite, so a failure shows the whole row at once.
  const auto pips = [&] {
    std::string look;
    for (const Ref<Image>& pip : Find<gimloCostComponent>("equip_sets/set_0/cost").costImages) {
      const Sprite& sprite = pip->GetSprite();
      look += WhyHidden(pip->GetNode())        ? '-'
              : sprite == common.gimloCostRed  ? 'R'
              : sprite == common.gimloCostBlue ? 'B'
                                               : 'E';
    }
    return look;
  };
  // Above six, the pips over the limit turn red from the left: 8 - 6 = 2 gives RRBBBB. At 13 the
  // excess is 7, but there are just six pips to colour.
  for (const auto& [cost, look] :
       {std::pair(0, "------"), {2, "BB----"}, {6, "BBBBBB"}, {8, "RRBBBB"}, {13, "RRRRRR"}}) {
    EquipGimlo(100, cost);
    playerEquipInfo::Entity().SetEquip(false);
    ASSERT_EQ(playerEquipInfo::Current().Cost, cost);
    EXPECT_EQ(pips(), look) << cost;
  }
}

TEST_F(WidgetsTest, TheDepthMeterFadesAsAWholeAndANewFadeTakesOver) {
  GoDown();
  groundDepthMeterUI& meter = groundDepthMeterUI::Entity();
  const CanvasGroup& group = Find<CanvasGroup>("depth");
  // At 4 a second a full fade takes 0.25 s, so 0.1 s leaves it halfway. If the old fade kept
  // running beside the new one, the alpha would not settle at 1.
  meter.SetLookable(false);
  Wait(0.1f);
  meter.SetLookable(true);
  Wait(0.3f);
  EXPECT_EQ(group.Alpha(), 1);

  meter.PlayReachText(LocString("Hud", "DepthReward"));
  meter.SetLookable(false);
  Wait(0.2f);
  EXPECT_GT(group.Alpha(), 0) << "at 4 a second";
  Wait(0.1f);
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_TRUE(Hidden("depth/plate"));
  EXPECT_TRUE(Hidden("depth/announcement")) << "the announcement fades with its meter";
}

TEST_F(WidgetsTest, AnEnchantHasOnePopUpAtATime) {
  enchantEffectDisplay& display = enchantEffectDisplay::Entity();
  display.ShowText(nullptr, "first", true, false);
  Wait(1);
  // While a text is up, a call with the last flag off is dropped; with it on, as for "over", the
  // text gets through.
  display.ShowText(nullptr, "ignored", true, false);
  EXPECT_EQ(Text("enchant_names/up"), "first");
  display.ShowText(nullptr, "over", false, true);
  // "over" is still up after 1.6 s and gone by 1.9 s.
  Wait(1.6f);
  EXPECT_EQ(Count("enchant_names/name"), 1);
  EXPECT_EQ(Text("enchant_names/down"), "over");
  Wait(0.3f);
  EXPECT_EQ(Count("enchant_names/name"), 0);
}

TEST_F(WidgetsTest, NamesThatPopUpTogetherKeepALineEach) {
  EquipGimlo(10, 1, {Enchant("DigPowerUp"), Enchant("DigSpeedUp"), Enchant("MoveSpeedUp")});
  EquipTotems({TotemDataList::Entity().powerTotem, TotemDataList::Entity().powerTotem});
  playerEquipInfo::Entity().SetEquip(true);
  // Three enchants and two totems give five names in two separate lists. They are sampled four
  // times, because names must keep their distance while they move too, and compared by world
  // height since the lists have different parents. Sorting puts neighbours side by side, so
  // checking adjacent pairs covers all of them.
  for (int i = 0; i < 4; ++i) {
    Wait(0.2f);
    std::vector<float> heights;
    for (const char* path : {"enchant_names/name", "totem_names/totem_name"}) {
      for (const Node* name : NodesAt(path)) {
        if (name->IsShown()) heights.push_back(name->WorldPosition().y);
      }
    }
    ASSERT_GE(heights.size(), 5u);
    std::ranges::sort(heights);
    for (size_t above = 1; above < heights.size(); ++above) {
      EXPECT_GT(heights[above] - heights[above - 1], NameStack::Entity().lineHeight - 0.01f);
    }
  }
}

TEST_F(WidgetsTest, SkippedAmuletWindowsBecomePopUps) {
  SaveManager::saveDataSetting->skipGetAmuletWindow = true;
  for (int i = 0; i < 2; ++i)
    GetAmuletManager::Entity().PlayGetAmulet(SampleAmulet(AmuletInfo::BonusEffectType::None));
  // Both arrived in the same frame, so they last side by side: still there at 4.2 s, gone by 4.7
  // s.
  Wait(4.2f);
  EXPECT_EQ(Count("found_amulets/pop_up"), 2);
  Wait(0.5f);
  EXPECT_EQ(Count("found_amulets/pop_up"), 0);
}

}  // namespace
}  // namespace game
