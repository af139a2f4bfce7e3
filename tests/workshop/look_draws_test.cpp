/*
 * Makes sure that purely visual effects do not use the random numbers that decide the game. Each
 * effect is played on the open amulet bench between seeding the generator and drawing one number,
 * which must equal the number drawn without the effect.
 */
#include "core/util/node_ext.hpp"
#include "engine/base/random.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "support/game/amulet_steps.hpp"
#include "support/game/game_test.hpp"
#include "tutorial/notices/amulet_decoy.hpp"
#include "workshop/amulet/overlays/stat_change_icons.hpp"

namespace game {
namespace {

using LookDrawsTest = GameTest;

// What only changes how a screen looks must not move the next smith roll, box reward or ground.
TEST_F(LookDrawsTest, EffectsDrawnForTheirLookLeaveTheGamesRollsAlone) {
  // The bench needs an amulet to work on, and the moves below are made for this one.
  StartPastTutorials([] { GeneralBagAmulet::Add(CursedAmulet()); });
  EnterAmuletWorkshop(*this);
  OpenAmuletBench(*this);
  struct Case {
    const char* name;
    Action play;
  };
  const std::vector<Case> cases{
      {"stat-change icons",
       [] {
         Scene::Find<AmuletMenu::statChangeIconManager>()->PlayIconAnim(true, AmuletStat::Battery,
                                                                        {0, 0}, 3);
       }},
      {"chips that power tiles, with their icons and sparks",
       [this] {
         for (const ChipMove& move : {kCurseSolution[0], kCurseSolution[1]}) {
           SetChip(*this, move.slot, move.corner, move.turns);
         }
       }},
      {"a cursed amulet's decoy", [] { MakeAmuletDecoy(*CursedAmulet()); }},
      {"ores scattered over the forge", [this] { RecttransformExt::GetAreaPos(Find("pause")); }},
  };
  for (const Case& c : cases) {
    constexpr int kSeed = 5;
    Random::Seed(kSeed);
    // The same wait is part of both runs, so draws made by the idle screen itself do not count
    // against an effect.
    Wait(1);
    // One draw is enough, as any extra one before it shifts the sequence. The wide range makes a
    // chance match very unlikely.
    const int expected = Random::Int(0, 1 << 30);
    Random::Seed(kSeed);
    c.play();
    Wait(1);
    EXPECT_EQ(Random::Int(0, 1 << 30), expected) << c.name;
  }
}

}  // namespace
}  // namespace game
