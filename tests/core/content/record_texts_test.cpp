/*
 * Loads the records of the data lists and checks that the texts they produce can be shown, in
 * every available language. The language is selected first and the texts are asked for afterwards,
 * since they are composed anew in each round. A second test makes sure that the share of each
 * blessing stands at the spot its record asks for.
 */
#include <gmock/gmock.h>

#include "content_test.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/block/normal_block_data.hpp"
#include "core/data/common/common_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/util/enum_method.hpp"

namespace game {
namespace {

// Appends the records of each list in the order of the template arguments. The result holds plain
// pointers to records of the lists and owns none of them.
template <class... Lists>
std::vector<const Data*> RecordsOf() {
  std::vector<const Data*> records;
  (records.insert(records.end(), Lists::Entity().list.begin(), Lists::Entity().list.end()), ...);
  return records;
}

// A missing entry is logged as an error, which fails the test.
TEST_F(ContentTest, EveryRecordLoadsAndHasItsTexts) {
  // The result is not needed: the call is there to load the data, so that an error while loading
  // shows up here.
  CommonData::Entity();
  for (const Locale locale : Locale::Available()) {
    Locale::Select(locale);
    for (const Data* record :
         RecordsOf<OreDataList, OreGroupDataList, OreBlessDataList, TotemDataList, EnchantDataList,
                   HaniwaHeadDataList, HaniwaBodyDataList, NormalBlockDataList>()) {
      // Both names are joined into one text, so a single check covers them and the label tells
      // which record failed.
      ExpectReadable(record->DataName() + record->JapaneseName(), record->DataLabel);
    }
    for (const EnchantData* enchant : EnchantDataList::Entity().list) {
      ExpectReadable(enchant->GetEnchantDetailText(true), enchant->DataLabel);
    }
    for (const TotemData* totem : TotemDataList::Entity().list) {
      ExpectReadable(totem->TotemName() + totem->GetEffectText(), totem->DataLabel);
    }
    for (const auto stat : EnumMethod::Values<DataStatsClass::Stats>()) {
      ExpectReadable(DataStatsClass::GetStatsStr(stat) + DataStatsClass::GetStatsUnit(stat),
                     "Stats");
    }
  }
}

TEST_F(ContentTest, EveryBlessingFindsThePlaceForItsShare) {
  for (const Locale locale : Locale::Available()) {
    Locale::Select(locale);
    for (const OreBlessData* bless : OreBlessDataList::Entity().Real()) {
      const std::string detail = bless->GetDetailText(OreBlessData::MaxLv, false, true);
      ExpectReadable(detail + bless->GetShortText_Target(false) + bless->GetValueUnit(),
                     bless->DataLabel);
      using enum OreBlessData::DetailTextType;
      // What has to stand directly before the coloured share: the closing bracket, the record's
      // own target text or, for the other types, a line break. A BackNum record with the target
      // "0" must therefore contain "0<color=#FFFFFF>".
      const char* before = bless->detailTextType == PlusInBrackets ? ")"
                           : bless->detailTextType == BackNum
                               ? bless->detailText_backNum_targetStr.c_str()
                               : "\n";
      EXPECT_THAT(detail, testing::HasSubstr(before + std::string("<color=#FFFFFF>")));
    }
  }
}

}  // namespace
}  // namespace game
