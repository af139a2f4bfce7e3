/*
 * Checks how the player's equipment turns into the numbers used for digging, by equipping samples
 * and comparing the rebuilt stats with values read from the data tables. The fixture starts on
 * plain earth, and its helpers equip, rebuild, and then roll a hit or cross between the surface
 * and the ground. Stats, scripted random numbers and the data lists are shared state, so a test
 * sets them up before the step that reads them. Later tests cover what changes after a rebuild:
 * hits, timers, the bag and battery gauges, and the start and end of a run.
 */
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "dig_test.hpp"
#include "engine/base/random.hpp"
#include "engine/storage/assets.hpp"
#include "ground/blocks/block_treasure_box.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/props/torch_creator.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/enchants/enchant_factory.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/hud/equip/current_equip_display.hpp"
#include "state/inventory/end_orb_shop_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/haniwa_info.hpp"
#include "support/game/sample_amulet.hpp"

namespace game {
namespace {

// Taken from the enchant table, so expectations built on it follow the data when an enchant is
// rebalanced. What stays written out as a number in a test, such as the base of 100, does not.
int ValueOf(std::string_view label, int lv = 1) {
  return Enchant(label).GetEnchantData()->GetLvValue(lv);
}

class EquipmentTest : public DigTest {
 protected:
  static constexpr Cell kEarthCell{0, -1};

  EquipmentTest() { StartOnPlainEarth(); }

  // The attack is 100 throughout, so a percentage and the damage it yields read as the same
  // number. Tests that need a blessing call EquipBlessings first, since the rebuild comes at the
  // end of this helper.
  static void Equip(std::vector<EnchantStats> enchants,
                    const std::vector<const TotemData*>& totems = {}, int cost = 3) {
    EquipGimlo(100, cost, std::move(enchants));
    EquipTotems(totems);
    Rebuild();
  }

  /// Rolls a hit without its random spread, and without harming the block.
  static AtkDamage Hit(Cell cell, bool critical, const std::vector<int>& laterRolls = {}) {
    // The first number decides the critical: 1 passes and 100 fails. Numbers in laterRolls follow
    // it in order, for the chance enchants that roll once the critical is settled.
    std::vector<int> rolls{critical ? 1 : 100};
    rolls.insert(rolls.end(), laterRolls.begin(), laterRolls.end());
    Random::ScriptInts(rolls);
    Random::ScriptFloats({0});
    // Though the block is unharmed, the call is not a pure query: it sets off hit enchants, so dig
    // speed, timers and torches can differ afterwards and the order of hits matters.
    return Stats().GetAtkDamage(*GroundBlocks::BlockAt(cell));
  }

  static void SwitchSets() { playerEquipInfo::Entity().currentEquipDisplay->OnClickChange(); }
  void EnterGround() { WarpTo({-5, -3}); }
  void Surface() { WarpTo({0, 0}); }
};

TEST_F(EquipmentTest, TotemsAndEnchantsAddUpInTheirOrder) {
  const TotemDataList& t = Totems();
  struct Case {
    const char* name;
    std::vector<EnchantStats> enchants;
    std::vector<const TotemData*> totems;
    int cost;
    // A pointer to member lets one loop read a different stat for each row.
    int equipInfo::* stat;
    int expected;
  };
  // Hungry adds 30 to the cost, so 3 becomes 33 and passes the limit of 6 that a cost of exactly 6
  // does not. Each dig totem adds half the enchant's value rounded down: a value of 15 would give
  // 7 twice, so 114. The cost may go below zero on the way: with a CostDown of 2, 1 - 6 + 30 is
  // 25, while stopping at 0 before adding would give 30.
  const std::vector<Case> cases{
      {"big needs a cost above 6", {}, {t.bigTotem}, 6, &equipInfo::DamageMulti, 100},
      {"hungry feeds big", {}, {t.bigTotem, t.hungryTotem}, 3, &equipInfo::DamageMulti, 130},
      {"an enchant's cost feeds big",
       {Enchant("OverHeat")},
       {t.bigTotem},
       6,
       &equipInfo::DamageMulti,
       130},
      {"power slows", {}, {t.powerTotem, t.powerTotem, t.powerTotem}, 3, &equipInfo::SpeedMove, 10},
      {"bomb counts once",
       {Enchant("Bomber")},
       {t.bombTotem, t.bombTotem},
       3,
       &equipInfo::BombAreaPlus,
       2 + ValueOf("Bomber")},
      {"dig",
       {Enchant("DigPowerUp", 2)},
       {t.digTotem, t.digTotem},
       3,
       &equipInfo::DamageMulti,
       100 + ValueOf("DigPowerUp", 2) / 2 * 2},
      {"lucky",
       {Enchant("Lucky")},
       {t.luckyTotem},
       3,
       &equipInfo::CriticalPer,
       5 + ValueOf("Lucky")},
      {"cost stops at 0", {Enchant("CostDown"), Enchant("CostDown")}, {}, 1, &equipInfo::Cost, 0},
      {"hungry adds to a cost below 0, which is only then stopped",
       {Enchant("CostDown"), Enchant("CostDown"), Enchant("CostDown")},
       {t.hungryTotem},
       1,
       &equipInfo::Cost,
       1 - 3 * ValueOf("CostDown") + 30},
      {"explorers add",
       {Enchant("Explorer"), Enchant("Explorer")},
       {},
       3,
       &equipInfo::EnergyOrbMulti,
       3},
  };
  for (const Case& c : cases) {
    Equip(c.enchants, c.totems, c.cost);
    EXPECT_EQ(Stats().*c.stat, c.expected) << c.name;
  }

  // Here the enchant and its blessing raise the same stat, and both must show in the sum.
  EquipBlessings({BlessingOf("DigSpeedUp")});
  Equip({Enchant("DigSpeedUp")});
  EXPECT_EQ(Stats().SpeedDig,
            100 + ValueOf("DigSpeedUp") + BlessingOf("DigSpeedUp")->GetCurrentValueIntWhenDig());
}

/// Reads the shipped blessings again with some of them aimed at other enchants.
void AimBlessings(std::initializer_list<std::pair<std::string, std::string>> aims) {
  // The edit is made on the raw text, before parsing, so the list is built from it just as from
  // the shipped file.
  std::string text = Assets::Read("data/DataList/OreBlessDataList.json");
  for (const auto& [label, enchant] : aims) {
    const size_t record = text.find("\"DataLabel\": \"" + label + "\"");
    // Finds the first enchantData after the record's label, so that field has to follow the label
    // within the record. Adding 2 steps over the colon and space to the value's first character.
    const size_t start = text.find(": ", text.find("\"enchantData\"", record)) + 2;
    // The old value ends at a comma or a line break, which stays in place. A bare null is
    // therefore replaced as well as a quoted label.
    text.replace(start, text.find_first_of(",\n", start) - start, '"' + enchant + '"');
  }
  // This replaces the whole list for the run, so look blessings up after this call and not before.
  RunLocal<std::unique_ptr<OreBlessDataList>>() =
      std::make_unique<OreBlessDataList>(DataValue::Parse(text, "blessings.json"));
}

TEST_F(EquipmentTest, EachStatEffectTakesItsBlessingOnlyWhereTheTableSaysSo) {
  // The six enchants aimed at here are the six rows marked as not blessed below. Without a
  // blessing pointing at them, the check for a null blessing would stop the test.
  AimBlessings({{"Tin", "LightAreaUp"},
                {"Zinc", "TorchUp"},
                {"Quartz", "Bomber"},
                {"Nickel", "CostDown"},
                {"Amethyst", "Explorer"},
                {"Silver", "Lucky"}});
  // The member is captured but Stats() is called only when the reader runs, so the same reader
  // serves before and after a rebuild.
  const auto of = [](int equipInfo::* stat) {
    return [stat] { return static_cast<float>(Stats().*stat); };
  };
  struct Case {
    const char* enchant;
    std::function<float()> stat;
    bool blessed;
  };
  const std::vector<Case> cases{
      {"DigPowerUp", of(&equipInfo::Atk), true},
      {"MoveSpeedUp", of(&equipInfo::SpeedMove), true},
      {"DigSpeedUp", of(&equipInfo::SpeedDig), true},
      {"LightAreaUp", of(&equipInfo::LightArea), false},
      {"TorchUp", of(&equipInfo::TorchAreaPlus), false},
      {"Bomber", of(&equipInfo::BombAreaPlus), false},
      {"CostDown", of(&equipInfo::Cost), false},
      {"OverHeat", of(&equipInfo::SpeedDig), true},
      {"CriticalChanceUp", of(&equipInfo::CriticalPer), true},
      {"CriticalDamageUp", of(&equipInfo::CriticalMulti), true},
      {"Explorer", of(&equipInfo::EnergyOrbMulti), false},
      {"Lucky", of(&equipInfo::PlusPercentChance), false},
      {"Timer", [] { return Stats().PlusEffectTime; }, true},
  };
  // Ties the table to the game's own list of stat effects: an effect added there without a row
  // here fails at once.
  ASSERT_EQ(cases.size(), StatEffects().size());
  for (const Case& c : cases) {
    const OreBlessData* blessing = BlessingOf(c.enchant);
    ASSERT_NE(blessing, nullptr) << c.enchant;
    // The same enchant is measured first without and then with its blessing, so the difference is
    // the blessing's share alone.
    EquipBlessings({});
    Equip({Enchant(c.enchant)});
    const float plain = c.stat();
    EquipBlessings({blessing});
    Equip({Enchant(c.enchant)});
    // Timer lengthens effects by a fraction of a second or more, so its blessing is read as a
    // float, the others as whole numbers.
    const float gain = std::string_view(c.enchant) == "Timer"
                           ? blessing->GetCurrentValueFloatWhenDig()
                           : static_cast<float>(blessing->GetCurrentValueIntWhenDig());
    EXPECT_FLOAT_EQ(c.stat() - plain, c.blessed ? gain : 0) << c.enchant;
  }
}

TEST_F(EquipmentTest, AnAmuletReplacesTheBaseStatsAndHaniwaAndEndOrbsAddToThem) {
  using ShopStats = endOrbShopInfo::ShopStats;
  const auto& shop = endOrbShopInfo::Entity().GetStatsInfo(ShopStats::DigSpeed);
  // Four levels in the shop should add four times changeValue to the dig speed.
  shop.CurrentLv() = 4;
  const auto& heads = HaniwaHeadDataList::Entity();
  const HaniwaHeadData* head = nullptr;
  // Searches by kind instead of a fixed id, so the test does not depend on the order of the heads.
  // If several match, the last one is kept.
  for (int id = 0; id < heads.DataSum(); ++id) {
    if (heads.Get(id)->statsType == HaniwaDataBase::HaniwaStatsType::Luck) head = heads.Get(id);
  }
  ASSERT_NE(head, nullptr);
  HaniwaSetInfo::Equip(
      HaniwaSetInfo::SlotIndex::One,
      std::make_shared<HaniwaInfo>(9, head, HaniwaBodyDataList::Get(0), Enchant("DigPowerUp")));
  Equip({});
  const int speed = Stats().SpeedDig;
  // A lower bound only, because the haniwa may add dig speed too. The exact figure is kept in
  // speed and must come out the same with the amulet on.
  EXPECT_GE(speed, 100 + 4 * shop.changeValue);

  // No tile of this amulet has power, so its meters stand for the plain figure's numbers.
  AmuletSetInfo::Equip(SampleAmulet(AmuletInfo::BonusEffectType::Enchant));
  Rebuild();
  EXPECT_EQ(Stats().SpeedDig, speed);
  EXPECT_EQ(Stats().BagPlus, 0);
  // The gimlo has no enchants here, so this gain can only come from the one on the haniwa.
  EXPECT_EQ(Stats().Atk, 100 + ValueOf("DigPowerUp"));
  EXPECT_EQ(Stats().PlusPercentChance, head->GetStatsValue(9));

  // Each step by which a meter would sink below its foot costs a tenth of the attack.
  const auto& meters = AmuletCreateInfos::Entity().amuletStatsClasses;
  // Edits the loaded table in place, and the change lasts for the rebuilds below. Three steps
  // under the foot leave 0.7 of the attack; 110 would become 77. The margin of 0.5 allows for
  // rounding to a whole number.
  const_cast<AmuletStatsClass&>(meters[static_cast<size_t>(AmuletStat::BagSize)]).defaultMeter = -3;
  Rebuild();
  EXPECT_NEAR(Stats().Atk, 0.7 * (100 + ValueOf("DigPowerUp")), 0.5);

  // The lowest speeds hold after the power totems have taken their share, not before.
  for (const AmuletStat speed : {AmuletStat::MoveSpeed, AmuletStat::DigSpeed})
    const_cast<AmuletStatsClass&>(meters[static_cast<size_t>(speed)]).defaultMeter = 0;
  EquipTotems({Totems().powerTotem, Totems().powerTotem, Totems().powerTotem});
  Rebuild();
  EXPECT_EQ(Stats().SpeedMove, 5);
  EXPECT_EQ(Stats().SpeedDig, 5);
}

TEST_F(EquipmentTest, DamageFollowsTheBlockAndTheCriticalAndIsCapped) {
  Equip({Enchant("OreCrusher"), Enchant("OreCritical"), Enchant("Miner")},
        {Totems().criticalTotem});
  EXPECT_EQ(Hit(kOreCell, false).damage, 100 + ValueOf("OreCrusher"));
  // Both ore enchants are added before the critical multiplies. With values of 20 and 30 that is
  // 150 * 1.55 = 232.5, hence the margin of 1.
  EXPECT_NEAR(Hit(kOreCell, true).damage,
              (100 + ValueOf("OreCrusher") + ValueOf("OreCritical")) * 1.55, 1);
  // Miner's speed depends on the block hit last: 200 after ore, and back to 100 after earth.
  EXPECT_EQ(Stats().SpeedDig, 200);
  EXPECT_EQ(Hit(kEarthCell, false).damage, 100);
  EXPECT_EQ(Stats().SpeedDig, 100);

  // Written straight into the stats, so no rebuild may follow before the hit. A multiplier of
  // 100'000 percent is 1000 times, about 10^12, far beyond a 32-bit int even before the critical.
  Stats().Atk = 999'999'999;
  Stats().DamageMulti = 100'000;
  EXPECT_EQ(Hit(kEarthCell, true).damage, 999'999'999);
}

TEST_F(EquipmentTest, ATimedBonusIsExtendedAndNeverStacked) {
  Equip({Enchant("CriticalSpeed"), Enchant("Timer")});
  const auto seconds = static_cast<float>(5 + ValueOf("Timer"));
  Hit(kEarthCell, true);
  Wait(2);
  Hit(kEarthCell, true);
  // The first bonus would have ended by now, as 2 + seconds - 0.2 is later than seconds. The speed
  // still holds one bonus, not two, and 0.4 seconds later the second hit's time is over as well.
  Wait(seconds - 0.2f);
  EXPECT_EQ(Stats().SpeedDig, 100 + ValueOf("CriticalSpeed"));
  Wait(0.4f);
  EXPECT_EQ(Stats().SpeedDig, 100);

  Hit(kEarthCell, true);
  // A rebuild starts the stats afresh while the timer is still running. If its end then took the
  // bonus off again, the speed would fall below 100.
  Rebuild();
  Wait(seconds + 1);
  EXPECT_EQ(Stats().SpeedDig, 100);
}

TEST_F(EquipmentTest, GaugeEnchantsWorkForBothSetsAndOthersOnlyForTheCurrent) {
  // Set One gets the enchants and stays the spare until SwitchSets, while the bare set is the
  // current one.
  EquipGimlo(1, 1,
             {Enchant("Speedy"), Enchant("Guts"), Enchant("BoostStart"), Enchant("Efficiency")},
             EquipNumber::One);
  Equip({});
  const equipInfo& spare = *playerEquipInfo::Entity().InfoByNumber(EquipNumber::One);
  groundBatteryUI& battery = groundBatteryUI::Entity();
  groundBagUI& bag = groundBagUI::Entity();

  EnterGround();
  EXPECT_EQ(spare.SpeedMove, 100 + ValueOf("Speedy") + ValueOf("BoostStart"));
  while (bag.itemCount() <= bag.itemCountMax() / 2) bag.GetEmptyBattery();
  // The loop stops at the first count above half, 6 of 10 for instance, which turns Speedy's dig
  // bonus off. Removing one item brings it back to 5, and exactly half still counts as low.
  EXPECT_EQ(spare.SpeedDig, 100);
  bag.DecreaseItemCount();
  EXPECT_EQ(spare.SpeedDig, 100 + ValueOf("Speedy"));

  // This roll would let Efficiency spare the energy, but its set is not the current one, so half
  // the battery is really used. After the switch the same roll makes the next use free, and the
  // energy stays at half.
  Random::ScriptInts({1});
  battery.UseBattery(battery.MaxEnergy() / 2);
  EXPECT_EQ(spare.CriticalPer, 5 + ValueOf("Guts"));
  SwitchSets();
  Random::ScriptInts({1});
  battery.UseBattery(2);
  EXPECT_EQ(battery.CurrentEnergy(), battery.MaxEnergy() / 2);

  Surface();
  EXPECT_EQ(spare.SpeedMove, 100);
  EXPECT_EQ(Stats().SpeedDig, 100);
}

TEST_F(EquipmentTest, MasterStacksForOneRunAndSurvivesAnOversizedBlessing) {
  const OreBlessData* blessing = Totems().masterTotem->ThisOreBless();
  // Must be raised before equipping, so that the rebuild already meets the oversized value.
  const_cast<OreBlessData*>(blessing)->baseValue = 20;
  EquipBlessings({blessing});
  Equip({Enchant("Master")}, {Totems().masterTotem});
  // On the surface a critical adds no stack.
  Hit(kEarthCell, true);
  EXPECT_EQ(Stats().SpeedDig, 100);

  EnterGround();
  // Three hits more than the limit, to show that the stacks stop there.
  for (int i = 0; i < ValueOf("Master") + 3; ++i) Hit(kEarthCell, true);
  EXPECT_EQ(Stats().SpeedDig, 100 + ValueOf("Master"));
  EXPECT_EQ(playerCameras::Entity().bonusGroundCamSize, ValueOf("Master"));
  Surface();
  EXPECT_EQ(Stats().SpeedDig, 100);
}

TEST_F(EquipmentTest, ChanceEnchantsActOnTheirEventsAndBlessingsAddASecondRoll) {
  EquipBlessings({BlessingOf("CriticalTorch"), BlessingOf("LuckyOre")});
  Equip({Enchant("CriticalTorch"), Enchant("LuckyOre"), Enchant("GoodStorage"), Enchant("LockPick"),
         Enchant("Lucky")},
        {Totems().storageTotem});
  EnterGround();
  // A roll succeeds up to and including the chance, which Lucky raises: with 10 and 5, 15 passes
  // and 16 fails.
  const int lastGoodRoll = ValueOf("CriticalTorch") + ValueOf("Lucky");
  Hit(kEarthCell, true, {lastGoodRoll + 1});
  EXPECT_EQ(torchCreator::Entity().torchPosList.size(), 0u);
  // The second number is the blessing's own roll, which places the second torch.
  Hit(kEarthCell, true, {lastGoodRoll, 1});
  EXPECT_EQ(torchCreator::Entity().torchPosList.size(), 2u);

  Random::ScriptInts({1, 1});
  block_normal::OnDropOreListener.Raise(OreDataList::Get(kOreId), kOreCell, false);
  EXPECT_EQ(DropItemCreator::InFlight(), 2);

  Random::ScriptInts({1});
  groundBagUI::Entity().GetTreasureBox(BoxRank::Gold, -3);
  EXPECT_EQ(groundBagUI::Entity().itemCount(), 0);

  // The listener receives the flag by reference and clears it when the roll succeeds, so the key
  // is kept.
  bool useKey = true;
  Random::ScriptInts({1});
  block_treasureBox::OnUseKeyListener.Raise(useKey, kOreCell);
  EXPECT_FALSE(useKey);
}

TEST_F(EquipmentTest, EveryEnchantAtOnceDigsARunAndLeavesTheStatsAsTheyWere) {
  std::vector<EnchantStats> all;
  for (int id = 0; id < EnchantDataList::Entity().DataSum(); ++id) all.emplace_back(id, 3);
  Equip(all, {Totems().chargeTotem, Totems().hawkEyeTotem, Totems().starTotem});
  const int speed = Stats().SpeedMove;
  DigDown(30);
  CollectDrops();
  Surface();
  // Gives timed bonuses time to run out before the comparison.
  Wait(12);
  EXPECT_EQ(Stats().SpeedMove, speed);
}

}  // namespace
}  // namespace game
