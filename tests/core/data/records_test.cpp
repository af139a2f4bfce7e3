/*
 * Checks the rules that the records of ores, totems, amulets, haniwa parts and blocks add to their
 * plain data. Most tests look up a shipped record, set the save data or the random numbers it
 * depends on, and compare the answer on both sides of a limit. They therefore rely on the contents
 * of the tables as well as on the code.
 */
#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/block/normal_block_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/scene/scene.hpp"
#include "state/save/save_manager.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using RecordsTest = SceneTest;

TEST_F(RecordsTest, OresAreFoundAtTheDepthsOfTheirPlaces) {
  // A Cell serves as a pair here: the upper and the lower end of the depths, both in the same
  // unit.
  const std::pair<int, Cell> cases[] = {
      {1, {1, 70}},  {3, {70, 140}},   {5, {140, 200}}, {6, {201, 270}}, {25, {940, 999}},
      {2, {1, 100}}, {24, {901, 999}}, {26, {1, 100}},  {27, {1, 100}},  {35, {401, 500}}};
  for (const auto& [id, depths] : cases)
    EXPECT_EQ(OreDataList::Get(id)->ProduceHeight(), depths) << id;
}

TEST_F(RecordsTest, OnlyOreListsSkipTheirFirstRecord) {
  // The ore list draws again whenever it gets 0, so it uses up 0, 0 and 4. The last 0 goes to the
  // totem list, which accepts it.
  Random::ScriptInts({0, 0, 4, 0});
  EXPECT_EQ(OreDataList::Entity().GetRandomElement()->DataID, 4);
  EXPECT_EQ(TotemDataList::Entity().GetRandomElement()->DataID, 0);
}

TEST_F(RecordsTest, AnOresEnchantLevelFollowsTheSmithAndTheEnchantsLimit) {
  const OreData* zinc = OreDataList::Entity().Find("Zinc");
  // Two numbers are drawn, first the place in the group's pool and then the level, so the script
  // has to list them in this order.
  const auto roll = [&](const char* enchant, int draw) {
    const auto& pool = zinc->oreGroup->enchantDatas;
    const auto place = std::ranges::find(pool, enchant, &Data::DataLabel) - pool.begin();
    Random::ScriptInts({static_cast<int>(place), draw});
    return zinc->GetRandomEnchant().lv;
  };
  EXPECT_EQ(roll("Efficiency", 1), 1);
  SaveManager::saveDataGeneral->GimloSmithLv = 51;  // 41 % for level 2, 10 % for level 3.
  // Level 3 takes the draws 1 to 10, level 2 the next 41 up to 51, and level 1 the rest.
  for (const auto& [draw, lv] : {std::pair{10, 3}, {11, 2}, {51, 2}, {52, 1}})
    EXPECT_EQ(roll("Efficiency", draw), lv) << draw;
  // With Efficiency a draw of 1 would now give level 3, but this enchant's own limit holds it at
  // 1.
  EXPECT_EQ(roll("CostDown", 1), 1);
}

TEST_F(RecordsTest, AGroupOpensWithAnyOfItsOres) {
  SaveManager::saveDataStatistics->GetOre[7] = 1;
  for (const OreGroupData* group : OreGroupDataList::Entity().list) {
    // One ore found is enough for its group, and the other groups must stay closed.
    EXPECT_EQ(group->GroupIsOpen(), group == OreDataList::Get(7)->oreGroup);
  }
}

TEST_F(RecordsTest, ATotemsEnchantGrowsWithTheCopiesOwned) {
  const TotemData* totem = TotemDataList::Entity().starTotem;
  // Levels begin at 5, 15 and 30 copies, and more copies than that add nothing. Below 5 there is
  // no enchant at all rather than one of level 0.
  for (const auto& [count, lv] :
       {std::pair{4, 0}, {5, 1}, {14, 1}, {15, 2}, {29, 2}, {30, 3}, {1000, 3}}) {
    SaveManager::saveDataRuin->totemCounts[totem->DataID] = count;
    EXPECT_EQ(totem->GetEnchantStats(),
              lv > 0 ? std::optional(EnchantStats(totem->bonusEnchant, lv)) : std::nullopt);
  }
}

TEST_F(RecordsTest, SimilarOresNeedBothToBeInTheGroup) {
  const auto& group = OreAmuletDataList::Entity().similarAmuletOres.at(0);
  const OreData* member = group.targetDatas[0]->BaseOreData();
  const OreData* fellow = group.targetDatas[1]->BaseOreData();
  const OreData* stranger = OreDataList::Get(0);
  EXPECT_TRUE(group.HaveSimilarOre(member, std::vector{stranger, fellow}));
  EXPECT_FALSE(group.HaveSimilarOre(member, std::vector{stranger}));
  // Two members in the list do not help when the ore asked about is outside the group.
  EXPECT_FALSE(group.HaveSimilarOre(stranger, std::vector{member, fellow}));
}

TEST_F(RecordsTest, AnAmuletIsCentredAlikeInTheWorldAndOnACanvas) {
  const OreAmuletData* cape = OreAmuletDataList::Entity().Find("Platinum");
  // With no offset, both comparisons below would hold whatever the scale.
  ASSERT_NE(cape->centerPosDif, Cell(0, 0));
  Node& picture = Scene::Root().AddChild().SetScale(2);
  // The node has no size yet and gets the answer in world units, 1/16 for each step of
  // centerPosDif. Once it has the sprite's size, the same offset comes back in canvas units.
  const Vec2 inWorld = cape->GetCenterPos(picture);
  EXPECT_EQ(inWorld, Vec2(cape->centerPosDif) / 16.f);
  picture.SetSize(cape->yokoSkinSprite.Size());
  EXPECT_EQ(cape->GetCenterPos(picture), inWorld * kPixelsPerWorldUnit);
}

TEST_F(RecordsTest, AHaniwaPartShowsItsStatAtALevel) {
  Locale::Select(Locale::English());
  const HaniwaBodyData body(
      DataValue::Parse(R"({"DataID": 0, "DataLabel": "Test", "sprite": "haniwa/body_00",
      "speedType": "Normal", "statsType": "Bag", "statsValueStart": 2, "lvPerPlusStatsValue": 3})",
                       "body"));
  EXPECT_EQ(body.Loc_KeyLabel_Name(), "000_TestBody_Name");
  // The value starts at 2 and gains 1 for every 3 full levels: level 2 adds nothing, level 7 adds
  // 2 and shows +4.
  EXPECT_EQ(body.GetDisplayStatsStr(2), "<nobr><sprite name=BagSize>Bag Size</nobr> +2");
  EXPECT_EQ(body.GetLocString_StatDisplay(7).Resolve(),
            "<nobr><sprite name=BagSize>Bag Size</nobr> +4");
}

TEST_F(RecordsTest, ABlockSoundsLikeItsKindUnlessItHasSoundsOfItsOwn) {
  const auto& blocks = NormalBlockDataList::Entity();
  EXPECT_EQ(blocks.Find("Slate")->GetDigSound().Name(), "effects/dig_stone");
  EXPECT_EQ(blocks.Find("Obsidian")->GetDestroySound().Name(), "effects/break_ice");
}

}  // namespace
}  // namespace game
