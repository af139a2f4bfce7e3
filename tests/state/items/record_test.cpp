/*
 * Checks what item records derive from their fields and what their views show: a gimlo's mixed
 * colour and slot code, the row of cost pips, and the copy of a haniwa made for display.
 */
#include <gmock/gmock.h>

#include "core/data/common/common_data.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/scene.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/item_samples.hpp"
#include "state/items/views/item_views.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using samples::Ore;
using ItemRecordTest = SceneTest;

TEST_F(ItemRecordTest, AGimloMixesItsOresColoursAndSavesItsSlotAsACode) {
  GimloInfo gimlo(10, 1, 1, {}, {Ore(3), Ore(3), Ore(5)});
  // An ore counts as often as it was used, so ore 3 weighs two thirds here.
  EXPECT_NEAR(gimlo.GimloColor().g, (2 * Ore(3)->oreColor.g + Ore(5)->oreColor.g) / 3, 1e-6f);
  EXPECT_EQ(gimlo.GimloColor().a, 1);
  gimlo.Equip(EquipNumber::One, EquipIndex::Two);
  EXPECT_EQ(gimlo.equipStats, 22);
  // Reading the saved code must give back the same pair.
  EXPECT_EQ(gimlo.GetEquipStats(), std::pair(EquipNumber::One, EquipIndex::Two));
}

TEST_F(ItemRecordTest, CostPipsTurnRedFromTheLeftBeyondSix) {
  const CommonData& common = CommonData::Entity();
  gimloCostComponent& view = BuildGimloCost(Scene::Root(), 40);
  const std::pair<int, std::string> cases[] = {
      {13, "rrrrrr"}, {7, "rbbbbb"}, {6, "bbbbbb"}, {2, "bb...."}, {-3, "......"}};
  // One view takes all costs in turn, so SetCost has to repaint pips left over from the cost
  // before. At 7 one pip is red for the one point above six; 13 is seven above, but there are only
  // six pips to colour.
  for (const auto& [cost, expected] : cases) {
    view.SetCost(cost);
    std::string pips;
    for (const Ref<Image>& pip : view.costImages) {
      const Sprite& sprite = pip->GetSprite();
      pips += sprite == common.gimloCostEmpty ? '.' : sprite == common.gimloCostRed ? 'r' : 'b';
    }
    EXPECT_EQ(pips, expected);
  }
}

TEST_F(ItemRecordTest, AHaniwasDisplayCopyKeepsOnlyWhatItShows) {
  HaniwaInfo haniwa(3, HaniwaHeadDataList::Get(1), HaniwaBodyDataList::Get(2), EnchantStats(4, 2));
  haniwa.plusLv = 4;
  haniwa.equipStats = 0;
  haniwa.coinSmithCount = 2;
  haniwa.SetFavorite(true);
  const HaniwaPtr copy = haniwa.DisplayCopy();
  // The copy shows the head at level 3 plus the 4 of plusLv, which is 7.
  EXPECT_EQ(copy->HeadStatsStr(), haniwa.HeadData()->GetDisplayStatsStr(7));
  EXPECT_THAT(copy->HaniwaName(),
              testing::AllOf(testing::HasSubstr(haniwa.HeadData()->DataName()),
                             testing::HasSubstr(haniwa.BodyData()->DataName())));
  EXPECT_TRUE(copy->hasBEn && copy->bEn == haniwa.bEn);
  // The source has all three of these set, so the copy must have dropped them.
  EXPECT_FALSE(copy->IsEquipped() || copy->Favorite() || copy->coinSmithCount > 0);
}

}  // namespace
}  // namespace game
