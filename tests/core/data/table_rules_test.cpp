#include <gmock/gmock.h>

#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/block/normal_block_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/ore/ore_group_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/storage/assets.hpp"
#include "state/inventory/end_orb_shop_info.hpp"
#include "support/scene_test.hpp"
#include "support/table_edits.hpp"

namespace game {
namespace {

using TableRulesTest = SceneTest;

/// Spoils one field of the record with that label in the shipped table, and expects `place` to be
/// blamed. The value may be a list.
template <class List>
void ExpectRejected(const std::string& label, const std::string& field, const std::string& value,
                    const std::string& place) {
  std::string text = Assets::Read(std::string("data/DataList/") + List::kAssetName + ".json");
  const size_t record = text.rfind('{', text.find("\"DataLabel\": \"" + label + "\""));
  const size_t start = text.find(": ", text.find('"' + field + '"', record)) + 2;
  const size_t end =
      text[start] == '[' ? text.find(']', start) + 1 : text.find_first_of(",\n", start);
  text.replace(start, end - start, value);
  EXPECT_THAT([&] { List(DataValue::Parse(text, "table.json")); },
              testing::ThrowsMessage<DataError>(testing::StartsWith("table.json: " + place)))
      << field << " = " << value;
}

TEST_F(TableRulesTest, ABrokenRecordIsRejectedByFileRecordAndField) {
  ExpectRejected<OreDataList>("Tin", "DataID", "4", "list[3].DataID");
  ExpectRejected<OreDataList>("Tin", "DataLabel", R"("Copper")", "list[3].DataLabel");
  ExpectRejected<OreDataList>("Tin", "oreSprite", R"("ores/gone")", "list[3].oreSprite");
  ExpectRejected<OreDataList>("Tin", "oreGroup", R"("Nobody")", "list[3].oreGroup");
  ExpectRejected<OreDataList>("Tin", "shapeInfo", R"(["##", "#"])", "list[3].shapeInfo[1]");
  ExpectRejected<OreDataList>("Tin", "shapeInfo", "[]", "list[3].shapeInfo");
  ExpectRejected<OreDataList>("Tin", "orePrice", "-1", "list[3].orePrice");
  ExpectRejected<HaniwaHeadDataList>("Mole", "lvPerPlusStatsValue", "-1",
                                     "list[1].lvPerPlusStatsValue");
  ExpectRejected<OreGroupDataList>("Might", "enchantDatas", "[]", "list[0].enchantDatas");
  ExpectRejected<OreAmuletDataList>("Copper", "amuletStatMinus", R"("None")",
                                    "list[1].amuletStatMinus");
  ExpectRejected<OreBlessDataList>("Tin", "DataLabel", R"("Lead")", "list[3].DataLabel");
  ExpectRejected<OreBlessDataList>("Tin", "enchantData", R"("DigPowerUp")", "list[3].enchantData");
  ExpectRejected<OreBlessDataList>("Aquamarine", "plusValue", "-0.5", "list[14].plusValue");
  ExpectRejected<OreBlessDataList>("Magatama", "plusValue", "5", "list[35].plusValue");
  ExpectRejected<EnchantDataList>("Miner", "LvValue", "[100]", "list[11].LvValue");
  ExpectRejected<EnchantDataList>("QuickStart", "DataLabel", R"("Slow")", "list[15].DataLabel");
  ExpectRejected<OreAmuletDataList>("Amber", "amuletStatPlus", R"("CritDamage")",
                                    "list[2].amuletStat");
  ExpectRejected<HaniwaHeadDataList>("Owl", "statsType", R"("Speed")", "list");
  ExpectRejected<TotemDataList>("Storage", "bonusEnchant", R"("Rich")", "list[0].bonusEnchant");
  ExpectRejected<NormalBlockDataList>("Soil", "Hp", "3", "list[0].Hp");
  ExpectRejected<NormalBlockDataList>("DriftSand", "Hp", "4", "list[25].Hp");
}

template <class List>
void ExpectAccepted(const std::vector<FieldEdit>& edits) {
  EXPECT_NO_THROW(List(DataValue::Parse(EditedTable(List::kAssetName, edits), "table.json")))
      << edits.front().label << "." << edits.front().field << " = " << edits.front().value;
}

TEST_F(TableRulesTest, WhatTheRulesOfTheGameHandleIsAccepted) {
  // Master stacks only as far as its value; below 20 the master totem just never zooms.
  ExpectAccepted<EnchantDataList>({{"Master", "LvValue", "[3, 10, 19]"}});
  // Explorer adds its value less 1 to the orbs' multiplier.
  ExpectAccepted<EnchantDataList>({{"Explorer", "LvValue", "[1, 1, 2]"}});
  // Without levels per step a blessing or a haniwa part stays at its first value.
  ExpectAccepted<OreBlessDataList>({{"Tin", "valuePlusInterval", "0"}});
  ExpectAccepted<HaniwaHeadDataList>({{"Mole", "lvPerPlusStatsValue", "0"}});
  // A group rolls one of its enchants, however many it has, and an enchant may come from totems,
  // haniwa and cases alone.
  ExpectAccepted<OreGroupDataList>({{"Mystic", "enchantDatas", R"(["Master"])"}});
  // Prices and attacks are the designer's: no ore has to be worth more than the one before.
  ExpectAccepted<OreDataList>({{"Gold", "orePrice", "1"}, {"Tin", "orePrice", "0"}});
  // A gem's attack is its base alone; the maker's range still counts its extra.
  ExpectAccepted<OreDataList>({{"Amber", "AtkBase", "0"}, {"Amber", "AtkPlus", "1"}});
  // A plug wins over the shape's tile beneath it, and an ore of no cell just never fits anywhere.
  ExpectAccepted<OreAmuletDataList>({{"Copper", "chipPlugArray", R"(["###", "###", "###"])"}});
  ExpectAccepted<OreDataList>({{"Tin", "shapeInfo", R"(["...", "...", "..."])"}});
  // Any step shows to a thousandth, and a value that only rises by its bonus is still a value.
  ExpectAccepted<OreBlessDataList>({{"Aquamarine", "plusValue", "0.1"},
                                    {"Amber", "plusValue", "0"},
                                    {"Aquamarine", "acceptFloatValue", "false"}});
}

TEST_F(TableRulesTest, TheEndOrbShopTakesAnyLevelCapAndAnyBonusOfNoLessThanNothing) {
  const std::string shipped = Assets::Read("data/SingletonSO/EndOrbShopInfo.json");
  const auto read = [&](const std::string& from, const std::string& to) {
    std::string text = shipped;
    text.replace(text.find(from), from.size(), to);
    return endOrbShopInfo(DataValue::Parse(text, "shop.json"));
  };
  using Stats = endOrbShopInfo::ShopStats;
  // A stat that gives nothing yet, one that cannot be raised, and one shown without an end.
  EXPECT_EQ(read("\"changeValue\": 3", "\"changeValue\": 0").GetStatsInfo(Stats::Atk).changeValue,
            0);
  EXPECT_EQ(read("\"maxLv\": 999", "\"maxLv\": 0").GetStatsInfo(Stats::Atk).maxLv, 0);
  EXPECT_EQ(read("\"maxLv\": 999", "\"maxLv\": 50000").GetStatsInfo(Stats::Atk).maxLv, 50000);
  EXPECT_EQ(read("\"changeValue\": 1,", "\"changeValue\": 250,")
                .GetStatsInfo(Stats::CriticalChance)
                .changeValue,
            250);
  EXPECT_THAT([&] { read("\"changeValue\": 3", "\"changeValue\": -3"); },
              testing::ThrowsMessage<DataError>(testing::StartsWith("shop.json: Atk.changeValue")));
  EXPECT_THAT([&] { read("\"maxLv\": 999", "\"maxLv\": -1"); },
              testing::ThrowsMessage<DataError>(testing::StartsWith("shop.json: Atk.maxLv")));
}

TEST_F(TableRulesTest, AStepOfATenthShowsAsATenth) {
  UseEditedTable<OreBlessDataList>(
      {{"Aquamarine", "baseValue", "0.1"}, {"Aquamarine", "plusValue", "0.1"}});
  const OreBlessData& aquamarine = *OreBlessDataList::Get(14);
  // In single precision six steps come to 0.70000005.
  const int lv = aquamarine.valuePlusInterval * 6;
  EXPECT_EQ(aquamarine.GetShortText_Value(lv, false, false), "+0.7" + aquamarine.GetValueUnit());
  EXPECT_THAT(aquamarine.GetDetailText(lv, false, false), testing::HasSubstr("+0.7"));
}

TEST_F(TableRulesTest, ValuesWithoutAStepKeepTheirStart) {
  UseEditedTable<OreBlessDataList>({{"Tin", "valuePlusInterval", "0"}});
  const OreBlessData& tin = *OreBlessDataList::Get(3);
  EXPECT_EQ(tin.GetValue(100, false), tin.baseValue);
  UseEditedTable<HaniwaHeadDataList>({{"Mole", "lvPerPlusStatsValue", "0"}});
  const HaniwaDataBase& mole = *HaniwaHeadDataList::Get(1);
  EXPECT_EQ(mole.GetStatsValue(50), mole.statsValueStart);
}

TEST_F(TableRulesTest, RecordsThatTheGameNamesByNumberAreInTheirPlaces) {
  EXPECT_EQ(EnchantDataList::Get(0)->DataLabel, "DigPowerUp");
  EXPECT_EQ(EnchantDataList::Get(15)->DataLabel, "QuickStart");
  for (const int id : {7, 8, 30}) EXPECT_TRUE(EnchantDataList::Get(id)->criticalTypeEnchant);
  EXPECT_GE(EnchantDataList::Entity().Find("Master")->GetLvValue(1), 20);
  EXPECT_GE(EnchantDataList::Entity().Find("Explorer")->GetLvValue(1), 2);
  EXPECT_EQ(OreAmuletDataList::Get(1)->amuletStatPlus, AmuletStat::MoveSpeed);
  EXPECT_EQ(OreAmuletDataList::Get(2)->amuletStatPlus, AmuletStat::CritChance);
  EXPECT_EQ(OreBlessDataList::Get(2)->GetValueUnit(), "%");
  EXPECT_GT(OreBlessDataList::Get(2)->GetValue(50, false),
            OreBlessDataList::Get(2)->GetValue(0, false));
}

}  // namespace
}  // namespace game
