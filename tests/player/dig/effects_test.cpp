// Every enchant, and the totems that no other test covers, with and without their blessings.

#include <set>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "dig_test.hpp"
#include "engine/base/random.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "ground/blocks/shining_block.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/light/shadow.hpp"
#include "ground/props/bomb.hpp"
#include "ground/props/bomb_creator.hpp"
#include "ground/props/torch_creator.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/hud/coins/ground_coin_ui.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "support/game/ground_samples.hpp"

namespace game {
namespace {

using Probe = std::function<int()>;

groundBagUI& Bag() { return groundBagUI::Entity(); }
groundBatteryUI& Battery() { return groundBatteryUI::Entity(); }
equipInfo& Set() { return playerEquipInfo::Current(); }

/// How much `read` rises through `act`.
int Gain(const Probe& read, const Action& act) {
  const int before = read();
  act();
  return read() - before;
}

/// The player stands in a hollow, above rows of blocks far enough apart to survive each other's
/// bombs.
class EffectsTest : public DigTest {
 protected:
  static constexpr Cell kStand{0, -24};
  static constexpr Cell kEarth{10, -24};
  static constexpr Cell kOre{12, -24};
  static constexpr Cell kHealBlock{14, -24};
  static constexpr Cell kSealBall{16, -24};
  static constexpr int kOreRow = -30;
  static constexpr int kCrateRow = -35;
  static constexpr int kBoxRow = -40;
  static constexpr int kSpacing = 4;

  EffectsTest() {
    StartPastTutorials([] {
      using enum BlockType;
      LayArea({EDGEPOS_LEFT, -45}, {EDGEPOS_RIGHT, -15}, kNoBlock);
      const Cell ore = RockInfo(0, Attachment::Ore, kOreId);
      // Lands on columns 10 to 16, one entry each, so the order must match kEarth, kOre,
      // kHealBlock and kSealBall above, with a gap between neighbours.
      LayRow(kEarth, {RockInfo(0), kNoBlock, ore, kNoBlock, BlockInfo(HealBlock), kNoBlock,
                      BlockInfo(SealBallStage)});
      // StrikeNext walks these columns with the same start and step.
      for (int x = EDGEPOS_LEFT; x <= EDGEPOS_RIGHT; x += kSpacing) {
        Lay({x, kOreRow}, ore);
        Lay({x, kCrateRow}, BlockInfo(Crate, CrateType::Torch));
        Lay({x, kBoxRow}, TreasureBoxCell::SetInfoLocked(BlockInfo(TreasureBox), true));
      }
      GeneralBagKey::AddKey(10);
    });
  }

  // Equips at the surface and then goes down, so each call begins a new run and ends what the last
  // one had built up. A null `blessing` means none. The attack of 100 and the default cost of 3
  // are the zero points that DigPowerUp, CostDown and OverHeat are measured from.
  void StartRun(std::vector<EnchantStats> enchants, const std::vector<const TotemData*>& totems,
                const OreBlessData* blessing, int cost = 3) {
    WarpTo({0, 0});
    EquipGimlo(100, cost, std::move(enchants));
    EquipTotems(totems);
    EquipBlessings(blessing ? std::vector{blessing} : std::vector<const OreBlessData*>{});
    Rebuild();
    WarpTo(kStand);
  }

  /// What a hit adds to the damage, in percent. It has no spread, and does not harm the block.
  static int ExtraDamage(Cell cell, bool critical = false) {
    Random::ScriptInts({critical ? 1 : 100});
    Random::ScriptFloats({0});
    // A multiplier of 1.25 gives 25. Working out the damage also sets off enchants that react to a
    // hit, which is why some probes call this and drop the result.
    return RoundToInt(100 * Set().GetAtkDamage(*GroundBlocks::BlockAt(cell)).multi) - 100;
  }

  /// Hits a block of the row that has not been hit before, hard enough to break it.
  void StrikeNext(int row) {
    // Blocks are used up from left to right: the first call for a row hits EDGEPOS_LEFT, the next
    // one 4 columns on. StartRun does not lay them again, so a row must last for all the cases of
    // a test.
    const int x = EDGEPOS_LEFT + kSpacing * struck_[row]++;
    // A crate takes two hits, however hard, unless the hit is a critical one.
    GroundBlocks::BlockAt({x, row})->DigBlock(1'000'000, 1, row == kCrateRow);
  }

  static void EmptyTheBattery() { Battery().UseBattery(Battery().CurrentEnergy()); }
  static void PickUpOre() { Bag().GetOre(OreDataList::Get(kOreId)); }

  /// An enchant that adds its value, and its blessing's, to something.
  struct Amount {
    const char* label;
    /// Sets it off, and returns what it has added.
    Probe added;
  };
  std::vector<Amount> Amounts();

  /// An enchant that acts on a roll, and whose blessing makes it act twice as much on another.
  struct Chance {
    const char* label;
    /// Sets it off, and returns how much it has done: 0, 1 or 2.
    Probe done;
    /// A bomb needs a second to fuse with.
    int copies = 1;
    /// The rolls that come before the enchant's own.
    std::vector<int> lead{};
  };
  std::vector<Chance> Chances();

 private:
  /// 0 for no bomb, 1 for a plain one, which must reach so far, 2 for two that have fused.
  int BombSetBy(int reach, const Action& act) {
    Node& bombs = bombCreator::Entity().GetNode();
    bombs.DestroyChildren();
    Step();
    act();
    Step();
    const bomb* set = bombs.GetBelow<bomb>();
    if (!set) return 0;
    if (set->holder->Scale().x > 1) return 2;
    EXPECT_EQ(set->ExploArea(), reach);
    return 1;
  }

  std::map<int, int> struck_;
};

// Builds the cases whose effect is a number. Each probe is run right after StartRun, once plain
// and, if there is a blessing, once more with it, so it must set up what it needs and work a
// second time.
std::vector<EffectsTest::Amount> EffectsTest::Amounts() {
  // Makes a probe that runs `act` and returns how far the stat stands above that of a default
  // equipInfo: 130 against 100 gives 30.
  const auto over = [](
                        int equipInfo::* stat, const Action& act = [] {}) -> Probe {
    return [=] {
      act();
      return Set().*stat - equipInfo().*stat;
    };
  };
  const auto bothSpeeds = [](const Action& act) -> Probe {
    return [=] {
      act();
      EXPECT_EQ(Set().SpeedDig, Set().SpeedMove);
      return Set().SpeedDig - 100;
    };
  };
  return {
      {"DigPowerUp", [] { return Set().Atk - 100; }},
      {"DigSpeedUp", over(&equipInfo::SpeedDig)},
      {"MoveSpeedUp", over(&equipInfo::SpeedMove)},
      {"LightAreaUp", over(&equipInfo::LightArea)},
      {"TorchUp", over(&equipInfo::TorchAreaPlus)},
      {"Bomber", over(&equipInfo::BombAreaPlus)},
      {"CriticalChanceUp", over(&equipInfo::CriticalPer)},
      {"CriticalDamageUp", over(&equipInfo::CriticalMulti)},
      {"Lucky", over(&equipInfo::PlusPercentChance)},
      {"CostDown", [] { return 3 - Set().Cost; }},
      {"Timer", [] { return static_cast<int>(Set().PlusEffectTime); }},
      {"OverHeat",
       [] {
         // It costs one more than the 3 set by StartRun, and gives digging speed and damage the
         // same amount.
         EXPECT_EQ(Set().Cost, 4);
         EXPECT_EQ(Set().SpeedDig - 100, ExtraDamage(kEarth));
         return ExtraDamage(kEarth);
       }},
      {"OreCrusher", [] { return ExtraDamage(kOre) - ExtraDamage(kHealBlock); }},
      {"OreCritical", [] { return ExtraDamage(kOre, true) - ExtraDamage(kEarth, true); }},
      {"Miner", over(&equipInfo::SpeedDig, [] { ExtraDamage(kOre); })},
      {"CriticalSpeed", over(&equipInfo::SpeedDig, [] { ExtraDamage(kEarth, true); })},
      {"Master", over(&equipInfo::SpeedDig,
                      [] {
                        // Enough hits for an effect that grows with each one to reach its full
                        // value.
                        for (int i = 0; i < 300; ++i) ExtraDamage(kEarth, true);
                      })},
      {"OreLover", over(&equipInfo::SpeedDig, PickUpOre)},
      {"BoostStart", over(&equipInfo::SpeedMove)},
      {"Guts",
       over(&equipInfo::CriticalPer, [] { Battery().UseBattery(Battery().CurrentEnergy() - 1); })},
      {"QuickStart", bothSpeeds(EmptyTheBattery)},
      {"Speedy", bothSpeeds([] {})},
      {"Collector",
       [] {
         PickUpOre();
         return Gain([] { return ExtraDamage(kEarth); }, PickUpOre);
       }},
      {"Explorer",
       [] {
         Battery().UseBattery(Battery().CurrentEnergy() - 1);
         // A tenth of the maximum is the unit: with 60 an orb is 6, and a gain of 18 counts as 3.
         const int orb = RoundToInt(0.1f * static_cast<float>(Battery().MaxEnergy()));
         return Gain([] { return Battery().CurrentEnergy(); }, [] { Battery().GetGasOrb(); }) / orb;
       }},
      {"EnergizedOre",
       [this] { return Gain(DropItemCreator::InFlight, [&] { StrikeNext(kOreRow); }) - 1; }},
      {"Rich",
       [] {
         Random::ScriptInts({1});
         const auto dropRuinCoin = [] { DropItemCreator::DropRuinCoin(kOre, true, true); };
         EXPECT_GE(Gain(DropItemCreator::InFlight, dropRuinCoin), 2);
         // A bonus of 25 % turns 10,000 coins into 12,500, which comes out as 125 - 100 = 25.
         groundCoinUI::Entity().GetCoin(10'000);
         return RoundToInt(static_cast<float>(groundCoinUI::Entity().bagCoinValue()) / 100) - 100;
       }},
  };
}

// Builds the cases that depend on a roll, with each probe scaled to 0, 1 or 2. The caller scripts
// the rolls before it runs the probe, so a probe here must not roll for anything else first unless
// `lead` allows for it.
std::vector<EffectsTest::Chance> EffectsTest::Chances() {
  const auto torches = [] { return static_cast<int>(torchCreator::Entity().torchPosList.size()); };
  const auto drops = DropItemCreator::InFlight;
  return {
      {"Scout", [=] { return Gain(torches, EmptyTheBattery); }},
      {.label = "CriticalTorch",
       .done =
           [=] {
             // Asks for the damage directly, since ExtraDamage would script rolls of its own. The
             // 1 in `lead` makes the hit critical.
             return Gain(torches, [] { Set().GetAtkDamage(*GroundBlocks::BlockAt(kEarth)); });
           },
       .lead = {1}},
      {"LuckyOre", [=, this] { return Gain(drops, [&] { StrikeNext(kOreRow); }) - 1; }},
      {"GoodStorage",
       [] {
         // Gives the count something to fall from. An ore that adds one item scores 0, one that
         // leaves the count as it was scores 1, and one that lowers it by one scores 2.
         Bag().GetEmptyBattery();
         return 1 - Gain([] { return Bag().itemCount(); }, PickUpOre);
       }},
      {"Efficiency",
       [=] {
         // One point for an orb that drops and one for a battery that is still full after the use.
         const int orbs = Gain(drops, [] { Battery().UseBattery(1); });
         return orbs + (Battery().CurrentEnergy() == Battery().MaxEnergy() ? 1 : 0);
       }},
      {"LockPick",
       [=, this] {
         // A key spent with nothing dropped is a gain of -1 and scores 0; a key kept scores 1, and
         // one thing more on top scores 2.
         const auto keysAndBoxes = [=] { return GeneralBagKey::GetKeyCount() + drops(); };
         return 1 + Gain(keysAndBoxes, [&] { StrikeNext(kBoxRow); });
       }},
      {"UnstableOre", [this] { return BombSetBy(1, [&] { StrikeNext(kOreRow); }); }, 2},
      {"CrateBomb", [this] { return BombSetBy(2, [&] { StrikeNext(kCrateRow); }); }, 2},
      {"BatteryBomb", [this] { return BombSetBy(3, EmptyTheBattery); }, 2},
  };
}

TEST_F(EffectsTest, EachEnchantAddsItsValueAndItsBlessing) {
  for (const auto& [label, added] : Amounts()) {
    SCOPED_TRACE(label);
    const EnchantData& data = *Enchant(label).GetEnchantData();
    const int value = data.GetLvValue(data.MaxLv);
    StartRun({Enchant(label, data.MaxLv)}, {}, nullptr);
    EXPECT_EQ(added(), value);

    const OreBlessData* blessing = BlessingOf(label);
    if (!blessing) continue;
    // Raised so that the blessing has a value to show; the check below stops a blessing of 0 from
    // passing unseen.
    SaveManager::saveDataGeneral->oreBlessLvs[blessing->DataID] = 50;
    StartRun({Enchant(label, data.MaxLv)}, {}, blessing);
    ASSERT_GT(blessing->GetCurrentValueIntWhenDig(), 0);
    EXPECT_EQ(added(), value + blessing->GetCurrentValueIntWhenDig());
  }

  // Ids from both tables go into one set, so an enchant listed twice counts once and a missing one
  // makes the sum fall short.
  std::set<int> covered;
  for (const Amount& amount : Amounts()) covered.insert(Enchant(amount.label).id);
  for (const Chance& chance : Chances()) covered.insert(Enchant(chance.label).id);
  EXPECT_EQ(std::ssize(covered), EnchantDataList::Entity().DataSum()) << "an enchant has no case";
}

TEST_F(EffectsTest, EachChanceEnchantActsUpToItsChanceAndItsBlessingUpToItsOwn) {
  for (const Chance& chance : Chances()) {
    SCOPED_TRACE(chance.label);
    const int value = Enchant(chance.label).GetEnchantData()->GetLvValue(1);
    const OreBlessData* blessing = BlessingOf(chance.label);
    const int blessValue = blessing->GetCurrentValueIntWhenDig();
    const auto done = [&](const OreBlessData* active, const std::vector<int>& ownRolls) {
      StartRun(std::vector(chance.copies, Enchant(chance.label)), {}, active);
      // The rolls go in the order in which they are used: `lead`, then the enchant's own for each
      // copy. Two copies with {value, blessValue} make {value, blessValue, value, blessValue}.
      std::vector<int> rolls = chance.lead;
      for (int i = 0; i < chance.copies; ++i)
        rolls.insert(rolls.end(), ownRolls.begin(), ownRolls.end());
      // Set after StartRun, so that nothing on the way down can use them up.
      Random::ScriptInts(rolls);
      return chance.done();
    };
    // A roll succeeds up to and including the chance: with a chance of 20, 20 acts and 21 does
    // not. One roll is enough here, as a failed enchant leaves the blessing nothing to double.
    EXPECT_EQ(done(blessing, {value + 1}), 0);
    EXPECT_EQ(done(nullptr, {value}), 1);
    EXPECT_EQ(done(blessing, {value, blessValue + 1}), 1);
    EXPECT_EQ(done(blessing, {value, blessValue}), 2);
  }
}

TEST_F(EffectsTest, TotemsAddTheirShareAndTheirBlessingForEachCopy) {
  const TotemDataList& t = Totems();
  const auto view = [] { return playerCameras::Entity().bonusGroundCamSize; };
  struct Case {
    const TotemData* totem;
    int perCopy;
    Probe added;
  };
  UpgradeInfo::CurrentLv(UpgradeInfo::UpgradeType::Energy) = 5;
  const std::vector<Case> cases{
      {t.chargeTotem, 60, [] { return Set().CalcSpeedDig() - Set().SpeedDig; }},
      {t.hungryTotem, 30, [] { return Set().Cost - 7; }},
      {t.bigTotem, 30, [] { return ExtraDamage(kEarth); }},
      {t.powerTotem, 60, [] { return ExtraDamage(kEarth); }},
      {t.zoomTotem, 15, view},
      {t.hawkEyeTotem, 5,
       [=] {
         // Lights enough cells to bring the bonus to its limit, so that dividing by the limit
         // leaves the totems' share.
         for (int cell = 0; cell < 1500; ++cell) shadow::OnLightUpListener.Raise();
         return view() / playerCameras::LightUpBonusLimit;
       }},
  };
  for (const auto& [totem, perCopy, added] : cases) {
    SCOPED_TRACE(totem->DataLabel);
    StartRun({}, {totem, totem}, nullptr, 7);
    ASSERT_EQ(Battery().MaxEnergy(), 60);
    EXPECT_EQ(added(), 2 * perCopy);

    const OreBlessData* blessing = totem->ThisOreBless();
    if (!blessing) continue;
    StartRun({}, {totem, totem}, blessing, 7);
    // Share and blessing both count per copy: 60 and a blessing of 5 make 2 * 65 = 130.
    EXPECT_EQ(added(), 2 * (perCopy + blessing->GetCurrentValueIntWhenDig()));
  }
}

TEST_F(EffectsTest, TotemsCarryAnEnchantOrAGlowFurther) {
  const auto glow = [] {
    return GroundBlocks::BlockAt<ShiningBlock>(kSealBall)->particle->settings.lifetime.max;
  };
  StartRun({Enchant("BoostStart"), Enchant("OreCrusher")}, {}, nullptr);
  // Long enough for the plain start boost to run out; the second run waits as long with the totems
  // and must still be fast.
  Wait(15.5f);
  EXPECT_EQ(Set().SpeedMove, 100);
  const float plainGlow = glow();

  StartRun({Enchant("BoostStart"), Enchant("OreCrusher")},
           {Totems().starTotem, Totems().crusherTotem, Totems().shineTotem}, nullptr);
  Wait(15.5f);
  EXPECT_GT(Set().SpeedMove, 100);
  // The bonus against ore now holds for another block as well, but not for plain earth.
  EXPECT_EQ(ExtraDamage(kHealBlock), ExtraDamage(kOre));
  EXPECT_EQ(ExtraDamage(kEarth), 0);
  EXPECT_GT(glow(), plainGlow);
}

}  // namespace
}  // namespace game
