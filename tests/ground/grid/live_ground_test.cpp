/*
 * Exercises the ground as the game runs it: rows built around the player, light spreading and
 * being saved, blocks dug away, and a hidden scene at the left edge. Built rows are recognised by
 * their shadows, while the saved shadow array covers the ground whether or not it is built. The
 * tests share the managers' global state, and building is spread over frames, so a change of stage
 * needs a step before it can be checked.
 */
#include "engine/audio/audio.hpp"
#include "ground/grid/ground_block_base.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/grid/ground_manager.hpp"
#include "ground/light/ground_shadows.hpp"
#include "ground/scenery/easter_egg.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

class LiveGround : public GameTest {
 protected:
  void SetUp() override { StartPastTutorials(); }

  static GroundShadows& Shadows() { return GroundShadows::Entity(); }
  // Looks at column 0 only, taking a shadow there as the sign that the row has been built.
  static bool IsLoaded(int y) { return Shadows().ShadowAt({0, y}) != nullptr; }
  // Reads the save and not the scene, so it also works for rows that are not built.
  static ShadowType SavedShadow(Cell pos) {
    return StageManager::CurrentGroundOtherSaveData().shadowsInfo.Access(pos);
  }
};

TEST_F(LiveGround, LayersLoadAroundThePlayerAndStartOverWithTheStage) {
  // From the surface the ground reaches 64 rows down. After the warp to -500 it again reaches 64
  // rows down, to -564, and 40 rows up, to -460.
  EXPECT_TRUE(IsLoaded(-64) && !IsLoaded(-65));
  const Ref<GroundBlockBase> top = GroundBlocks::BlockAt({5, -1});
  ASSERT_TRUE(top);

  // Emptied before the warp, while the row is still unbuilt, so that no block is created where the
  // player arrives.
  GroundBlocks::InfoAt({0, -500}) = {0, 0};
  PlayerManager::Entity().WarpPlayer({0, -500});
  EXPECT_TRUE(IsLoaded(-460) && IsLoaded(-564));
  EXPECT_FALSE(IsLoaded(-459) || IsLoaded(-565));
  EXPECT_EQ(GroundBlocks::BlockAt({0, -500}), nullptr);
  EXPECT_NE(GroundBlocks::BlockAt({1, -500}), nullptr);

  GroundManager& ground = GroundManager::Entity();
  ground.FireLoadGroundMethod(-5);
  EXPECT_EQ(top, GroundBlocks::BlockAt({5, -1})) << "a layer is never built twice";

  PlayerManager::Entity().WarpPlayer({0, 0});
  ground.DestroyMaps();
  StageManager::ChangeStageMode(StageMode::Ruin);
  ground.StartLoadGround();
  Step();
  // The Ref turns false once its block is destroyed, which shows that the old stage is really
  // gone.
  EXPECT_FALSE(top || IsLoaded(-500));
  // Blocks removed by a change of stage must not count as destroyed by the player.
  EXPECT_EQ(SaveManager::saveDataStatistics->BlockDestroyedCount, 0);
  EXPECT_EQ(GroundBlocks::BlockAt({5, -1})->blockInfo(), Cell(1, 25));
  EXPECT_TRUE(Find("ruin_stage").IsShown() && !Find("normal_stage").IsShown());
}

// Has no SetUp that starts the game, because its test must pass its own callback to the start.
class GroundAtStart : public GameTest {
 protected:
  // Holds the vector by reference across a suspension, so the caller's vector must live until the
  // first frame has ended.
  static Routine NoteLoadedAtFirstFrame(std::vector<bool>& loaded) {
    co_await EndOfFrame();
    for (const int y : {-19, -20, -64}) loaded.push_back(IsLoaded(y));
  }
  static bool IsLoaded(int y) { return GroundShadows::Entity().ShadowAt({0, y}) != nullptr; }
};

TEST_F(GroundAtStart, BelowTheFirstScreenTheGroundIsBuiltInTheFramesAfterIt) {
  std::vector<bool> loaded;
  StartPastTutorials([&] { StartDetached(NoteLoadedAtFirstFrame(loaded)); });
  // Of the rows noted, only -19 exists after the first frame; -20 and -64 follow later.
  EXPECT_EQ(loaded, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(IsLoaded(-64) && !IsLoaded(-65));
}

TEST_F(LiveGround, LightSpreadsInADiamondFadesInAndIsSaved) {
  int brightened = 0;
  shadow::OnLightUpListener.Subscribe([&] { ++brightened; });
  const Cell centre{0, -30};
  Shadows().LightUpCircleArea(centre, 2, false);
  // Radius 2 lights a diamond of 1 + 4 + 8 = 13 cells, and the 12 cells at distance 3 become
  // half-dark. Each of these changes raises the event once.
  EXPECT_EQ(brightened, 13 + 12);
  EXPECT_EQ(SavedShadow({1, -31}), ShadowType::Light);
  EXPECT_EQ(SavedShadow({2, -31}), ShadowType::HalfDark);
  EXPECT_EQ(SavedShadow({2, -32}), ShadowType::Dark);

  const shadow& cell = *Shadows().ShadowAt(centre);
  Wait(0.2f);
  // The saved state changes at once, but the visible shadow needs time: it is partly faded after
  // 0.2 seconds and gone by 0.6.
  EXPECT_TRUE(cell.Alpha() > 0 && cell.Alpha() < 1);
  Wait(0.4f);
  EXPECT_EQ(cell.Alpha(), 0);

  Shadows().LightUpCircleArea(centre, 3, false);
  // Radius 3 turns the 12 half-dark cells light without an event, and only the 16 dark cells at
  // distance 4 add to the count.
  EXPECT_EQ(brightened, 13 + 12 + 16) << "half-dark cells raise nothing";
  // Centred on the last built row at the edge of the ground, so part of the diamond has no cells
  // to light.
  Shadows().LightUpCircleArea({EDGEPOS_LEFT, -64}, 5, false);
  // The listener is shared and its callback refers to a local variable, so it must be removed
  // before the test ends.
  shadow::OnLightUpListener.Clear();

  Restart();
  EXPECT_EQ(Shadows().ShadowAt({2, -31})->Alpha(), 0);
  EXPECT_EQ(Shadows().ShadowAt({2, -32})->Alpha(), shadow::HALFDARK_ALPHA);
  EXPECT_EQ(SavedShadow({EDGEPOS_LEFT, -65}), ShadowType::Dark) << "it was not loaded";
}

TEST_F(LiveGround, ADugBlockLeavesTheSaveLightsTheWayAndLetsDebrisLand) {
  EXPECT_FALSE(GroundBlocks::BlockAt({0, -1})->NeedBoxCollider()) << "lit, under the open sky";
  GroundBlockBase& block = *GroundBlocks::BlockAt({0, -10});
  // Copied because the block is destroyed below, while its position is still needed.
  const Cell at = block.pos;
  block.hp() = block.maxHp() + 50;
  block.DigBlock(1, 1, false);
  // Health is first cut to the maximum and then loses 1. Without the cut it would be 49 above the
  // maximum.
  EXPECT_EQ(block.hp(), block.maxHp() - 1) << "held to a maximum that has fallen";

  block.DigBlock(block.hp(), 1, true);
  EXPECT_EQ(GroundBlocks::InfoAt(at), Cell(0, 0));
  EXPECT_EQ(GroundBlocks::BlockAt(at), nullptr);
  EXPECT_EQ(SavedShadow(at), ShadowType::Light);
  EXPECT_FALSE(GroundBlocks::BlockAt(at + Cell{0, -1})->NeedBoxCollider());
  EXPECT_TRUE(GroundBlocks::BlockAt(at + Cell{0, 1})->NeedBoxCollider());

  const Cell bombed{0, -19};
  GroundBlocks::BlockAt(bombed)->HitByBomb();
  // A bombed block lets no light in, unlike a dug one, yet both count in the statistics.
  EXPECT_EQ(SavedShadow(bombed), ShadowType::Dark);
  EXPECT_EQ(SaveManager::saveDataStatistics->BlockDestroyedCount, 2);

  GeneralBagCurse::SetExp(50 * GeneralBagCurse::ExpPerLv);
  EXPECT_EQ(GroundBlockBase::AddCurseHpEffect(100), 150);
  // Level 50 adds half, which would make 3,000,000,000 and overflow an int, so the result is
  // capped.
  EXPECT_EQ(GroundBlockBase::AddCurseHpEffect(2'000'000'000), 1'500'000'000);
}

TEST_F(LiveGround, TheHundredthBumpAgainstTheLeftEdgeWakesThePlayerAfterTheEnding) {
  PlayerManager& player = PlayerManager::Entity();
  player.WarpPlayer({EDGEPOS_LEFT, 0});
  // Raises the event directly, as if the player had walked against the edge the given number of
  // times.
  const auto bump = [&](int times, Direction facing) {
    player.actionDir = facing;
    for (int i = 0; i < times; ++i) player.OnDoOutofAreaListener.Raise(player.playerPos);
  };
  // These bumps come before the sign is active and must not count.
  bump(100, Direction::Left);
  easterEggManager& egg = easterEggManager::Entity();
  egg.ActivateWoodsign();
  // The second activation must not make each bump count twice, or the 99 bumps below would be
  // enough.
  egg.ActivateWoodsign();
  bump(100, Direction::Up);
  bump(99, Direction::Left);
  Wait(1.5f);
  EXPECT_TRUE(egg.easterEggAnim->preTree->IsShown());

  // The real key press supplies the hundredth bump.
  HoldKey(Key::Left, 0.1f);
  WaitUntil([] { return Audio::PlayCount("effects/wake_up") == 1; });
  EXPECT_TRUE(egg.easterEggAnim->afterTree->IsShown());
}

}  // namespace
}  // namespace game
