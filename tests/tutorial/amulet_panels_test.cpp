/*
 * Builds the amulet power bar and the amulet stats panel on bare canvases, feeds them hand-made
 * amulets and reads back sizes, sprites and texts. Nothing is equipped or added to a bag: a test
 * changes an amulet's fields and then calls SetDisplay, which brings the panel up to date.
 * PoweredAmulet supplies the amulets whose chip really powers something.
 */
#include <fmt/format.h>

#include "core/data/common/common_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/scene/stage_layers.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/label.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/views/item_panels_scene.hpp"
#include "support/driver_test.hpp"
#include "support/game/notice_stage.hpp"
#include "support/game/sample_amulet.hpp"

namespace game {
namespace {

using Bonus = AmuletInfo::BonusEffectType;
using Curse = AmuletInfo::CurseState;

class AmuletPanelsTest : public DriverTest {
 protected:
  AmuletPanelsTest() { Start(BuildNoticeStage); }

  // Adds a new canvas under the scene root on each call, so a test should call it once for each
  // panel it builds.
  static Node& Page() { return AddCanvas(Scene::Root(), "page", Layer::BuildingMenu); }
};

/// The sample with a chip that covers the power cell, and with every other cell of one kind.
AmuletPtr PoweredAmulet(Bonus bonus, AmuletInfo::CaseGridInfo everyCell) {
  const AmuletPtr amulet = SampleAmulet(bonus);
  amulet->setOreStatsList.emplace_back(Cell(1, 1), 7, true, Direction::Up);
  // The tiles depend on the ore's shape and on the corner (1, 1), so they are asked of the chip
  // instead of being written out here.
  const std::vector<Cell> tiles = amulet->setOreStatsList[0].GetInCasePosList().tiles;
  amulet->caseGridInfosArray.fill(everyCell);
  // Cells are stored row by row, five to a row: tile (1, 2) has index 1 + 5 * 2 = 11. This has to
  // follow the fill, which would otherwise overwrite the power cell.
  amulet->caseGridInfosArray[tiles[0].x + 5 * tiles[0].y] = {AmuletInfo::CaseGridType::Power};
  // The effect tile lies under the chip as well, which is what turns "enchant_inactive" into
  // "enchant" in the bonus test.
  amulet->effectTilePosList = {tiles.back()};
  return amulet;
}

TEST_F(AmuletPanelsTest, TheBarGrowsWithFullPowerAndLightsUpOnlyWhenFull) {
  amuletPowerStar& bar = BuildAmuletPowerStar(Page(), kit::Sized(500, 64));
  const AmuletCreateInfos& odds = AmuletCreateInfos::Entity();
  AmuletInfo amulet;
  amulet.maxPowerCount = odds.MinStatGridCount();
  amulet.currentPowerCount = amulet.maxPowerCount;
  bar.SetDisplay(amulet);
  EXPECT_FLOAT_EQ(bar.starMask->Size().x, 200);
  EXPECT_EQ(bar.starImgs[0]->GetSprite(), CommonData::Entity().starFullSprite);

  // Three more than the largest count the odds allow: the frame must stop at the 500 units it was
  // given, and one power then fills 500 / maxPowerCount of it.
  amulet.maxPowerCount = odds.MaxStatGridCount() + 3;
  amulet.currentPowerCount = 1;
  bar.SetDisplay(amulet);
  EXPECT_FLOAT_EQ(bar.mask->Size().x, 500);
  EXPECT_FLOAT_EQ(bar.starMask->Size().x, 500.0f / amulet.maxPowerCount);
  EXPECT_EQ(bar.starImgs[0]->GetSprite(), CommonData::Entity().starSprite);
}

TEST_F(AmuletPanelsTest, ListsGainsThenLossesThenTheShortfall) {
  amuletStatsDisplay& display = BuildAmuletStatsDisplay(Page(), kit::Sized(600, 400));
  display.SetDisplay(*SampleAmulet(Bonus::None));
  EXPECT_EQ(display.statsText->Text(), "   ---");
  EXPECT_TRUE(display.noStatsOb->IsActive()) << "the dashes are explained in words";

  const AmuletPtr amulet =
      PoweredAmulet(Bonus::None, {AmuletInfo::CaseGridType::TileMinus, AmuletStat::BagSize});
  amulet->currentPowerCount = amulet->maxPowerCount;
  // With a base meter of only 1, the minus cells cause a shortfall, which the panel shows as lost
  // Dig Power at 10% each: a shortfall of 2 ends the text with "-20%".
  AmuletCreateInfos::Entity().amuletStatsClasses[0].defaultMeter = 1;
  const int shortfall = amulet->GetAmuletStats().shortfall;
  ASSERT_GT(shortfall, 0);
  display.SetDisplay(*amulet);
  EXPECT_FALSE(display.noStatsOb->IsActive());
  const std::string text = display.statsText->PlainText();
  EXPECT_LT(text.find('+'), text.find("Bag Size -")) << text;
  EXPECT_TRUE(text.ends_with(fmt::format("\nDig Power -{}%", 10 * shortfall))) << text;
}

TEST_F(AmuletPanelsTest, ShowsOneLineForTheStateOfTheBonus) {
  amuletStatsDisplay& display = BuildAmuletStatsDisplay(Page(), kit::Sized(600, 400));
  const std::pair<AmuletPtr, const char*> cases[] = {
      {SampleAmulet(Bonus::None), "no_bonus "},
      {SampleAmulet(Bonus::Totem, Curse::Curse), "cursed "},
      {SampleAmulet(Bonus::Totem, Curse::Purify), "totem_inactive purified "},
      {SampleAmulet(Bonus::Enchant), "enchant_inactive "},
      {PoweredAmulet(Bonus::Enchant, {}), "enchant "},
  };
  for (const auto& [amulet, expected] : cases) {
    display.SetDisplay(*amulet);
    std::string shown;
    // Joins the names of the active parts in child order, so a part that is missing, surplus or
    // out of order makes the strings differ.
    for (const Node* part : Find("amulet_stats/bonus").Children()) {
      if (part->IsActive()) shown += part->Name() + " ";
    }
    EXPECT_EQ(shown, expected);
  }
  // Relies on the loop's last case, the powered enchant amulet, still being on display.
  EXPECT_TRUE(Text("amulet_stats/enchant").ends_with(EnchantDataList::Get(0)->DataName()));
}

}  // namespace
}  // namespace game
