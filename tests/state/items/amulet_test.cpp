/*
 * Checks amulets from two sides: small hand-built circuits with known results, and amulets made by
 * AmuletCreator. For a circuit, chips are laid on a 5 by 5 grid, power is traced from the power
 * cell through touching plugs, and the powered tiles then decide the meters, the enchant and the
 * totem. Created amulets are random, so they are held to rules instead of exact values.
 */
#include <gmock/gmock.h>

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/amulet_creator.hpp"
#include "state/items/item_samples.hpp"
#include "state/save/save_manager.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using samples::Ore;
using testing::ElementsAre;
using Chip = AmuletInfo::SetOreStats;
using enum AmuletInfo::CaseGridType;
using AmuletTest = SceneTest;

// Help chips have one tile, in their middle, which makes circuits easy to read.
Chip HelpChip(int index, Cell tile, Direction dir = Direction::Up) {
  // A chip is stored by the corner of its 3 by 3 shape, one cell left of and below its middle. A
  // tile wanted at (1, 0) gives the position (0, -1), which may lie outside the grid.
  return {tile - 1, index, false, dir};
}
/// Plugs left and right.
Chip Straight(Cell tile) { return HelpChip(0, tile); }
/// Plugs above and to the right, before it is turned.
Chip Bend(Cell tile, Direction dir) { return HelpChip(1, tile, dir); }
Chip Cover(Cell cell) { return HelpChip(3, cell); }

/// Power at (1, 0), a stat tile at (3, 0) and a minus tile at (4, 1).
AmuletInfo Circuit(const EnchantData* enchant, const TotemData* totem,
                   std::vector<Cell> effectTiles = {}) {
  Array2D<AmuletInfo::CaseGridInfo> grid(5, 5);
  grid(1, 0) = {Power};
  grid(3, 0) = {TileNormal, AmuletStat::DigSpeed};
  grid(4, 1) = {TileMinus, AmuletStat::CritDamage};
  return {{Ore(1), Ore(2)}, grid,  std::move(effectTiles),
          enchant,          totem, AmuletInfo::CurseState::None};
}

// Replaces all chips. SetPowerCount comes after the assignment so that the count belongs to the
// new chips; a test that assigns the list directly has to call it too.
void SetChips(AmuletInfo& amulet, std::vector<Chip> chips) {
  amulet.setOreStatsList = std::move(chips);
  amulet.SetPowerCount();
}

const AmuletStatsClass& Meter(AmuletStat stat) {
  return AmuletCreateInfos::Entity().amuletStatsClasses[static_cast<int>(stat)];
}

// Measures from the default meter, so 0 means that the amulet leaves the stat as it was.
int Change(const AmuletInfo& amulet, AmuletStat stat) {
  return amulet.GetAmuletStats().meters[static_cast<int>(stat)] - Meter(stat).defaultMeter;
}

TEST_F(AmuletTest, PowerRunsOnlyFromTilesOnPowerCellsThroughSharedPlugs) {
  const Chip source = Straight({1, 0});
  const Chip next = Straight({3, 0});
  const Chip third = Bend({4, 1}, Direction::Down);
  const Chip plugOnPower = Straight({2, 0});
  // Straight at (1, 0) has plugs at (0, 0) and (2, 0), and the one at (3, 0) has them at (2, 0)
  // and (4, 0), so they share (2, 0). The bend turned down has a plug at (4, 0) and continues the
  // chain. Without the middle chip the bend gets nothing. A plug lying on the power cell starts no
  // circuit; a tile has to lie there. The powered chips come back in the order in which they were
  // set, not in the order the power reaches them.
  const struct {
    std::vector<Chip> set;
    std::vector<Chip> powered;
  } cases[] = {
      {{third, next, source}, {third, next, source}},
      {{source, third}, {source}},
      {{source, Straight({1, 1})}, {source}},
      {{plugOnPower}, {}},
      {{plugOnPower, Cover({1, 0})}, {plugOnPower, Cover({1, 0})}},
  };
  AmuletInfo amulet = Circuit(nullptr, nullptr);
  for (const auto& [set, powered] : cases) {
    SetChips(amulet, set);
    EXPECT_EQ(amulet.GetActiveOres(), powered);
  }
  // The y axis points up: a quarter turn to the right moves the upper plug to the right, (3, 2),
  // and the right one below, (2, 1).
  EXPECT_THAT(Bend({2, 2}, Direction::Right).GetInCasePosList().plugs,
              ElementsAre(Cell(2, 1), Cell(3, 2)));
}

TEST_F(AmuletTest, PoweredTilesHelpChipsAndFullPowerMoveTheMeters) {
  AmuletInfo amulet = Circuit(nullptr, nullptr, {{3, 0}});
  const AmuletStat plus = amulet.MainOreAmuletData()->amuletStatPlus;
  const AmuletStat minus = amulet.MainOreAmuletData()->amuletStatMinus;
  EXPECT_EQ(amulet.MaxPowerCount(), 2);
  // No chip is set yet, so these sums count the tiles whether powered or not: 1 for DigSpeed, and
  // -2 for CritDamage because a minus tile counts double.
  EXPECT_THAT(amulet.EachStatValueSums(), ElementsAre(0, 0, 0, 1, 0, 0, 0, 0, 0, 0, -2, 0));

  // The chip covers the DigSpeed tile but has no power, so the tile gives nothing. The help chip
  // still costs one point of the main ore's minus stat.
  SetChips(amulet, {Straight({3, 0})});
  EXPECT_EQ(Change(amulet, AmuletStat::DigSpeed), 0);
  EXPECT_EQ(Change(amulet, plus), 0);
  EXPECT_EQ(Change(amulet, minus), -1);

  SetChips(amulet, {Straight({1, 0}), Straight({3, 0}), Bend({4, 1}, Direction::Down)});
  EXPECT_EQ(amulet.CurrentPowerCount(), 2);
  EXPECT_EQ(Change(amulet, AmuletStat::DigSpeed), 1);
  EXPECT_EQ(Change(amulet, AmuletStat::CritDamage), -2);
  // Both countable tiles are powered, which earns the full bonus on the main ore's plus stat. The
  // exact changes above hold only while that ore's own two stats are neither DigSpeed nor
  // CritDamage.
  EXPECT_EQ(Change(amulet, plus), AmuletInfo::FullSetBonusCount);

  // Each help chip takes one point, so this many chips would push the meter to minus the first
  // number. The meter stops at 0 and the rest is reported as the shortfall: 3 below gives 3, but
  // 12 below gives 9. The chips lie at (2, 4), away from the power and the stat tiles.
  for (const auto& [below, shortfall] : {std::pair{0, 0}, {3, 3}, {12, 9}}) {
    SetChips(amulet, std::vector(Meter(minus).defaultMeter + below, Straight({2, 4})));
    EXPECT_EQ(amulet.GetAmuletStats().meters[static_cast<int>(minus)], 0);
    EXPECT_EQ(amulet.GetAmuletStats().shortfall, shortfall);
  }
}

TEST_F(AmuletTest, EffectTilesLevelAnEnchantButATotemNeedsAllThreeAndACurseBlocksBoth) {
  const std::vector<Cell> tiles{{1, 0}, {3, 0}, {4, 1}};
  const TotemData* totem = TotemDataList::Get(5);
  AmuletInfo enchanted = Circuit(EnchantDataList::Get(6), totem, tiles);
  AmuletInfo totemic = Circuit(nullptr, totem, tiles);
  EXPECT_FALSE(enchanted.GetEnchantByEffectTile());

  std::vector chips{Straight({1, 0}), Straight({3, 0})};
  SetChips(enchanted, chips);
  SetChips(totemic, chips);
  // Two of the three effect tiles are powered, which makes level 2 of enchant 6. The same two are
  // not enough for the totem.
  EXPECT_EQ(enchanted.GetEnchantByEffectTile(), EnchantStats(6, 2));
  EXPECT_EQ(totemic.GetTotemByEffectTile(), nullptr);

  chips.push_back(Bend({4, 1}, Direction::Down));
  SetChips(totemic, chips);
  // The chips stay as they are, so the results below change through the curse state alone.
  enchanted.curseState = totemic.curseState = AmuletInfo::CurseState::Curse;
  EXPECT_FALSE(enchanted.GetEnchantByEffectTile());
  EXPECT_EQ(totemic.GetTotemByEffectTile(), nullptr);
  totemic.curseState = AmuletInfo::CurseState::Purify;
  EXPECT_EQ(totemic.GetTotemByEffectTile(), totem);
}

TEST_F(AmuletTest, DefaultMetersAreThePlayersBaseValuesAndNoStatReachesZero) {
  using enum AmuletStat;
  // Amulets come only once the bag and the battery are fully upgraded.
  const std::pair<AmuletStat, int> bases[] = {{BagSize, 70},   {Battery, 110},    {MoveSpeed, 100},
                                              {DigSpeed, 100}, {CritDamage, 150}, {CritChance, 5}};
  for (const auto& [stat, base] : bases) {
    EXPECT_EQ(Meter(stat).ValueAt(Meter(stat).defaultMeter), base);
    // Meters stop at 0, so this is the lowest value a stat can be brought to.
    EXPECT_GT(Meter(stat).ValueAt(0), 0);
  }
}

TEST_F(AmuletTest, ANewPlayersGoldAmuletUsesTheFallbacks) {
  const AmuletPtr amulet = AmuletCreator::CreateAmuletInfo(Ore(9), true);
  EXPECT_THAT(amulet->materialOresIDList, ElementsAre(9, 2));
  EXPECT_EQ(amulet->MaxPowerCount(), AmuletCreateInfos::Entity().MaxStatGridCount() + 3);
  EXPECT_EQ(amulet->bonusEffectType, AmuletInfo::BonusEffectType::Enchant);
  EXPECT_EQ(amulet->effectTileBonusIndex, 0);
}

// Compares each ore with those before it: none may repeat or be similar to an earlier one. If the
// second ore's plus stat equals the main ore's minus stat, all later ones must do the same, so
// true, false fails while false, true passes. The call to at(0) also demands at least two
// materials.
void ExpectSoundMaterials(const AmuletInfo& amulet) {
  const AmuletStat minus = amulet.MainOreAmuletData()->amuletStatMinus;
  std::vector<const OreData*> ores;
  std::vector<bool> cancelsMinus;
  for (int id : amulet.materialOresIDList) {
    EXPECT_THAT(ores, testing::Not(testing::Contains(Ore(id))));
    for (const auto& group : OreAmuletDataList::Entity().similarAmuletOres)
      EXPECT_FALSE(group.HaveSimilarOre(Ore(id), ores));
    if (!ores.empty()) cancelsMinus.push_back(Ore(id)->ThisAmuletData()->amuletStatPlus == minus);
    ores.push_back(Ore(id));
  }
  if (cancelsMinus.at(0)) EXPECT_THAT(cancelsMinus, testing::Each(true));
}

// Effect tiles exist exactly when there is a bonus, and a curse or a totem needs three of them.
// They may share a cell with a normal stat tile, except on a cursed amulet, where the cells must
// be empty.
void ExpectSoundEffectTiles(const AmuletInfo& amulet) {
  const bool cursed = amulet.curseState == AmuletInfo::CurseState::Curse;
  EXPECT_EQ(amulet.effectTilePosList.empty(),
            amulet.bonusEffectType == AmuletInfo::BonusEffectType::None);
  if (cursed || amulet.bonusEffectType == AmuletInfo::BonusEffectType::Totem)
    EXPECT_EQ(amulet.effectTilePosList.size(), 3u);
  for (Cell cell : amulet.effectTilePosList) {
    EXPECT_EQ(std::ranges::count(amulet.effectTilePosList, cell), 1);
    EXPECT_THAT(amulet.GetCaseGridInfo(cell).gridType,
                testing::AnyOf(Empty, cursed ? Empty : TileNormal));
  }
}

TEST_F(AmuletTest, RandomAmuletsAreSoundAndCursedOnlyInTheRuin) {
  // Opens what the creator can choose from; otherwise the fallbacks of the test above would come
  // up. flip inverts the flags, so it opens everything only in a save where none is set yet.
  std::ranges::fill(SaveManager::saveDataStatistics->GetOre, 1);
  SaveManager::saveDataStatistics->EnchantUsedStatistics.flip();
  for (const TotemData* totem : TotemDataList::Entity().list) GeneralBagTotem::Add(totem, 1);
  SaveManager::saveDataGeneral->TutorialPlayed.flip();

  for (StageMode stage : {StageMode::Normal, StageMode::Ruin}) {
    StageManager::ChangeStageMode(stage);
    int cursed = 0;
    int totems = 0;
    for (int i = 0; i < 300; ++i) {
      const AmuletPtr amulet =
          AmuletCreator::CreateAmuletInfo(OreDataList::Entity().GetRandomElement(), false);
      ExpectSoundMaterials(*amulet);
      ExpectSoundEffectTiles(*amulet);
      EXPECT_FALSE(amulet->PowerPosList().empty());
      cursed += amulet->curseState == AmuletInfo::CurseState::Curse;
      totems += amulet->bonusEffectType == AmuletInfo::BonusEffectType::Totem;
    }
    EXPECT_EQ(cursed > 0, stage == StageMode::Ruin);
    // Curses must stay below a quarter of the 300 amulets, in the ruin as well.
    EXPECT_LT(cursed, 75);
    EXPECT_GT(totems, 0);
  }
}

}  // namespace
}  // namespace game
