/*
 * Checks the numbers, chances and texts of ore blessings, mostly on small records that are written
 * as JSON inside the test. Bless supplies the shared fields and OfTimer adds those of one common
 * case. Levels come either as an argument or from the save data, while RunHooks and scripted
 * random numbers stand in for a running game. The expected texts are English, so the fixture
 * selects that language first.
 */
#include <gmock/gmock.h>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/run_hooks.hpp"
#include "core/data/totem/totem_data.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class BlessTest : public SceneTest {
 protected:
  BlessTest() { Locale::Select(Locale::English()); }

  /// A blessing worth 2, and 1 more for every 10 levels.
  static OreBlessData Bless(int id, const std::string& fields) {
    // `fields` is set in behind a comma as the last members, so it must hold at least one and
    // neither start nor end with a comma.
    const std::string json = fmt::format(
        R"({{"DataID": {}, "DataLabel": "Test", "baseValue": 2, "plusValue": 1, "valuePlusInterval": 10,
             "shortTextType": "StatsUp", "shortTextStats": "Duration", {}}})",
        id, fields);
    return OreBlessData(DataValue::Parse(json, "bless"));
  }

  static OreBlessData OfTimer(bool decimal) {
    return Bless(
        1,
        fmt::format(
            R"("enchantData": "Timer", "detailTextType": "PlusInBrackets", "acceptFloatValue": {})",
            decimal));
  }

  // The wrapping that a share gets inside a detail text; a leading space belongs to the share and
  // goes within the tags.
  static std::string Green(const std::string& text) {
    return R"(<color=#FFFFFF><material="OreBlessGreen">)" + text + "</font></color>";
  }
};

TEST_F(BlessTest, TheValueRisesInStepsUpToLevel100AndByHalfOnAFullCase) {
  const OreBlessData whole = OfTimer(false);
  // 2 + 1 for each full 10 levels: 9 still gives 2, 10 gives 3, and 100 gives 12, which level 150
  // does not exceed.
  for (const auto& [lv, value] : {std::pair{0, 2}, {9, 2}, {10, 3}, {100, 12}, {150, 12}}) {
    EXPECT_EQ(whole.GetValue(lv, false), value) << lv;
  }
  // Level 10 is worth 3, and half more on a full case makes 4.5; without decimals the text shows
  // 4.
  EXPECT_EQ(whole.GetShortText_Value(10, false, true), "+4s");
  EXPECT_EQ(OfTimer(true).GetShortText_Value(10, false, true), "+4.5s");

  // The entry at 0 is left out of the sum. If it counted, the level would be 70 and the value 9
  // instead of 2 + 2 = 4.
  SaveManager::saveDataGeneral->oreBlessLvs[0] = 50;
  SaveManager::saveDataGeneral->oreBlessLvs[1] = 20;
  EXPECT_EQ(OreBlessData::BlessLvSum(), 20);
  EXPECT_EQ(whole.GetCurrentValueIntWhenDig(), 4);
  const auto fullCase = std::make_shared<OreTreeCaseInfo>();
  fullCase->isFullSetted = true;
  OreTreeCaseSetInfo::Equip(fullCase);
  // The full case raises the same 4 by half.
  EXPECT_EQ(whole.GetCurrentValueIntWhenDig(), 6);
}

TEST_F(BlessTest, LuckHelpsOnlyRollsThatAskForItAndTheParticleComesBeforeTheEffect) {
  const OreBlessData bless = OfTimer(false);
  std::string order;
  RunHooks::Current().plusPercentChance = [] { return 10; };
  RunHooks::Current().playBlessParticle = [&](const OreBlessData*) { order += "particle "; };
  // The chance is 2 %, or 12 % with the 10 of luck. With luck a draw of 12 hits and 13 misses; the
  // two tries after that go without, so 3 misses and 2 hits. The miss must bring neither the
  // effect nor the particle.
  Random::ScriptInts({12, 13, 3, 2});
  EXPECT_TRUE(bless.JudgeBlessPercent(true));
  EXPECT_FALSE(bless.JudgeBlessPercent(true));
  bless.TryFireTriggerEffect([&] { order += "missed "; });
  bless.TryFireTriggerEffect([&] { order += "effect"; });
  EXPECT_EQ(order, "particle effect");
}

TEST_F(BlessTest, ATotemIsBlessedOnlyWhileItsBlessingIsActive) {
  const auto& totems = TotemDataList::Entity();
  EXPECT_FALSE(totems.bigTotem->JudgeApplyOreBless());
  // Reports every blessing as active, yet chainTotem still says no, so the hook alone does not
  // decide.
  RunHooks::Current().isBlessActive = [](const OreBlessData*) { return true; };
  EXPECT_TRUE(totems.bigTotem->JudgeApplyOreBless());
  EXPECT_FALSE(totems.chainTotem->JudgeApplyOreBless());
}

TEST_F(BlessTest, ATargetStaysSecretUntilItIsMet) {
  const OreBlessData bless = OfTimer(false);
  // Joined in the order target, short target, value and detail, each with its own placeholder.
  EXPECT_EQ(bless.GetTargetText(false, true) + bless.GetShortText_Target(true) +
                bless.GetShortText_Value(0, true, false) + bless.GetDetailText(0, true, false),
            "???"
            "---"
            "--"
            "????");
  // Marking the enchant as used is enough to show its name in place of the question marks.
  SaveManager::saveDataStatistics->EnchantUsedStatistics[bless.enchantData->DataID] = true;
  EXPECT_EQ(bless.GetTargetText(false, true), R"(<link="1"><nobr>Hourglass</nobr></link>)");
}

TEST_F(BlessTest, TheDetailTextShowsTheShareInItsPlace) {
  EXPECT_THAT(OfTimer(false).GetDetailText(0, false, false),
              HasSubstr(")" + Green(" +2") + "</nobr> seconds"));

  // A share that is a whole sentence on a line of its own. At level 0 its percentage is the
  // record's baseValue.
  const OreBlessData* fusion =
      OreBlessDataList::Entity().GetBless(EnchantDataList::Entity().Find("CrateBomb"));
  EXPECT_THAT(
      fusion->GetDetailText(0, false, false),
      HasSubstr("\n" + Green(fmt::format(
                           "{}% chance that crate bombs set together fuse into a bigger one.",
                           fusion->baseValue))));

  // Builds a blessing whose share goes behind the text `anchor`; the minus field turns its value
  // of 2 into "-2".
  const auto after = [](const char* totem, const char* anchor) {
    return Bless(30,
                 fmt::format(
                     R"("totemData": "{}", "detailTextType": "BackNum", "acceptFloatValue": false,
        "detailText_backNum_targetStr": "{}", "detailText_backNum_minus": true)",
                     totem, anchor))
        .GetDetailText(0, false, false);
  };
  // The text has a "0" in "+60" and another in "-30%", and the share may follow the first but not
  // the second.
  EXPECT_THAT(after("Power", "0"),
              testing::AllOf(HasSubstr("+60" + Green(" -2") + "%"), EndsWith("-30%.")));
  // The link to the enchant, whose id is 31, comes before the "1" that a player reads.
  EXPECT_THAT(after("Master", "1"), EndsWith("+1" + Green(" -2") + "."));
}

}  // namespace
}  // namespace game
