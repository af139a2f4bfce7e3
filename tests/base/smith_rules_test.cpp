/*
 * Checks the smith's rules without playing through its menu. The first half rolls gimlos from
 * given ores: attack and rank come from shares of the ores' ranges, and enchants from a count, a
 * bonus chance and the space available. Random::ScriptInts fixes the draws in order, so the
 * expected numbers can be worked out by hand. The second half compares enchants across several
 * gimlos for reinforcing and for what they have in common.
 */
#include "base/smith/bench/bench_rules.hpp"
#include "base/smith/result/gimlo_roll.hpp"
#include "core/data/ore/ore_data.hpp"
#include "engine/base/random.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using Enchants = std::vector<EnchantStats>;
using Creater = gimloInfoCreater;

constexpr int kCopper = 1;  // 4 + 3
constexpr int kAmber = 2;   // A gem of 5.
constexpr int kTin = 3;     // 6 + 5
constexpr int kFree = Creater::kFreeEnchantCount;
const EnchantStats kBonus(20, 3);

// litOre is a position in the list of ores and not an ore's id; -1 means that none is lit. Every
// material gets a case of its own, with kBonus as its enchant.
Creater::GimloMaterialInfo MaterialOf(std::vector<int> oreIDs, int litOre = -1) {
  Creater::GimloMaterialInfo material{.gimloCase = std::make_shared<GimloCaseInfo>(),
                                      .cost = 2,
                                      .caseEnchantActiveOreIndex = litOre};
  material.gimloCase->bEnSts = kBonus;
  for (const int id : oreIDs) material.ores.push_back(OreDataList::Get(id));
  return material;
}

GimloPtr With(Enchants enchants) {
  auto gimlo = std::make_shared<GimloInfo>();
  gimlo->gimloEnchantStats = std::move(enchants);
  return gimlo;
}

class GimloRollTest : public SceneTest {};

TEST_F(GimloRollTest, AttackAndRankFollowTheShares) {
  // A draw of 1 rolls each metal by itself: then a draw of its band, and a point within that.
  constexpr int kThirdBand = 50;
  struct Case {
    const char* name;
    std::vector<int> ores;
    std::vector<int> draws;
    bool firstTry;
    int atk;
    int rank;
  };
  // A share of the second number is added to the first. Tin at 60 percent gives 6 + 3 = 9, and at
  // 50 percent 6 + 2.5. Halves go to the even number: 2.5 becomes 2 for tin and 1.5 becomes 2 for
  // copper. Gems add their fixed 5 each. The full pool gives 10 + 8 = 18, and the first gimlo gets
  // 6 + 4 despite the lowest draws.
  for (const Case& c : {Case{"gems only", {kAmber, kAmber}, {0}, false, 10, 3},
                        Case{"1.5 goes up", {kCopper}, {1, kThirdBand, 10}, false, 6, 3},
                        Case{"2.5 goes down", {kTin}, {1, kThirdBand, 10}, false, 8, 3},
                        Case{"60 is three stars", {kTin}, {1, kThirdBand, 20}, false, 9, 3},
                        Case{"nothing is one star", {kTin}, {1, 1, 0}, false, 6, 1},
                        Case{"a full pool", {kTin, kCopper}, {0, 100, 40, 0}, false, 18, 5},
                        Case{"the first gimlo", {kTin}, {1, 1, 0}, true, 10, 4}}) {
    // Must come right before the roll, as the draws are used up in this order.
    Random::ScriptInts(c.draws);
    const auto roll = Creater::CreateGimloInfo(MaterialOf(c.ores), false, 0, false, c.firstTry);
    EXPECT_EQ(roll.gimlo->Atk, c.atk) << c.name;
    EXPECT_EQ(roll.gimlo->Rank, c.rank) << c.name;
    // The last step of the animation has to show the same stars as the finished gimlo.
    EXPECT_EQ(roll.contents.back().starNum, c.rank) << c.name;
  }
}

TEST_F(GimloRollTest, EachOreGivesAtMostOneEnchantAndTheCasesComesLast) {
  struct Case {
    int oreCount;
    int litOre;
    bool fullSet;
    int space;
    size_t enchants;
  };
  // Six ores still give no more than four enchants, and a lit ore's enchant counts as one of the
  // four. With a space of 0 the case's enchant is given all the same, while a space of 1 cuts
  // three ores down to one.
  for (const Case& c :
       {Case{2, -1, true, kFree, 2}, Case{6, -1, true, kFree, 4}, Case{6, 2, true, kFree, 4},
        Case{1, 0, true, kFree, 1}, Case{3, 1, true, 0, 1}, Case{3, -1, true, 1, 1}}) {
    const auto material = MaterialOf(std::vector(c.oreCount, kTin), c.litOre);
    const auto roll = Creater::CreateGimloInfo(material, c.fullSet, c.space, false, false);
    // Stops the test on a wrong count, which also keeps the call of back below away from an empty
    // list.
    ASSERT_EQ(roll.gimlo->gimloEnchantStats.size(), c.enchants);
    EXPECT_EQ(std::ranges::count(roll.contents, true, &AnimContent::hasEnchant), c.enchants);
    EXPECT_EQ(roll.gimlo->gimloEnchantStats.back() == kBonus, c.litOre >= 0);
  }
}

TEST_F(GimloRollTest, EachOrePlacedAddsFivePercentToTheChanceOfOneMoreEnchant) {
  // Drawn from the count table, 1 asks for no enchant and 69 for two.
  struct Case {
    int countDraw;
    int bonusDraw;
    bool notZero;
    size_t enchants;
  };
  // Three ores make 15 percent, so a draw of 15 adds an enchant and 16 does not: 69 gives 2 + 1 or
  // just 2. With neither count nor bonus the result is 0, unless notZero lifts it to 1.
  for (const Case& c : {Case{69, 15, false, 3}, Case{69, 16, false, 2}, Case{1, 15, false, 1},
                        Case{1, 16, true, 1}, Case{1, 16, false, 0}}) {
    Random::ScriptInts({c.countDraw, c.bonusDraw});
    const auto roll =
        Creater::CreateGimloInfo(MaterialOf({kTin, kTin, kTin}), false, kFree, c.notZero, false);
    EXPECT_EQ(roll.gimlo->gimloEnchantStats.size(), c.enchants)
        << c.countDraw << " " << c.bonusDraw;
  }
}

TEST_F(GimloRollTest, ARerollAfterNoEnchantsAlwaysHasOne) {
  // These draws are not scripted; many rounds are used so that rolls without an enchant would turn
  // up.
  for (int i = 0; i < 200; ++i) {
    const auto roll =
        Creater::CreateGimloInfo(MaterialOf({kTin, kAmber}), false, kFree, true, false);
    ASSERT_FALSE(roll.gimlo->gimloEnchantStats.empty());
  }
}

class BenchRulesTest : public SceneTest {};

TEST_F(BenchRulesTest, OnlyWhatCanRiseAndEveryMaterialMatchesIsReinforced) {
  const GimloPtr root = With({{0, 1}, {1, 2}, {2, 3}, {0, 1}});
  const GimloPtr strong = With({{0, 1}, {1, 3}, {2, 3}});
  // A material matches with the same enchant at an equal or higher level, so level 3 serves for
  // level 2. The third enchant is left out because it is already at the top level of 3, and the
  // empty place is ignored.
  EXPECT_EQ(ReinforceTargets(*root, {nullptr, strong}), (Enchants{{0, 1}, {1, 2}, {0, 1}}));
  ReinforceEnchants(*root, {strong, With({{1, 1}, {0, 2}}), strong});
  // The second material has enchant 1 at level 1 only, too low for level 2, so that one stays.
  // Both copies of enchant 0 rise by one, though each material holds it once.
  EXPECT_EQ(root->gimloEnchantStats, (Enchants{{0, 2}, {1, 2}, {2, 3}, {0, 2}}));
}

TEST_F(BenchRulesTest, SharedEnchantsTakeTheLowestLevel) {
  const GimloPtr first = With({{4, 3}, {1, 1}, {2, 2}});
  // The order is that of the first gimlo. Enchant 4 has levels 3 and 1 and gives 1, enchant 2 has
  // 2 and 3 and gives 2, and enchant 1 is missing in the other and drops out.
  EXPECT_EQ(SharedEnchants({first, nullptr, With({{2, 3}, {4, 1}})}), (Enchants{{4, 1}, {2, 2}}));
  EXPECT_EQ(SharedEnchants({first, With({{9, 1}}), first}), Enchants());
  EXPECT_EQ(SharedEnchants({}), Enchants());
}

}  // namespace

}  // namespace game
