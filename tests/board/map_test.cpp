/*
 * Checks the map at two levels: the rules that paint cells, pick altars and find a nearby mark are
 * called directly on ruin save data and given cells, and one test opens the map in the running
 * game. The rule tests fill in shadows, blocks and warp machines first and then compare colours or
 * cells. The game test goes through taps, slides and drags, and reads the marks and the scale back
 * from the save data.
 */
#include "engine/render/pixels.hpp"
#include "player/map/map_rules.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

Cell BlockOf(BlockType type) { return {static_cast<int>(type), 0}; }

using MapRulesTest = SceneTest;

TEST_F(MapRulesTest, PaintsWhatIsLitAndMarksTheAltarsOfPassedLayers) {
  // The opaque colours are greys of different levels, so comparing red alone tells them apart
  // below.
  constexpr MapColors kColors{
      Color::Hex(0x111111), Color::Hex(0x222222), Color::Hex(0x333333), Color::Hex(0x444444), {}};
  SaveManager::saveDataGeneral->stageMode = StageMode::Ruin;
  SaveDataGroundOtherRuin& ground = *SaveManager::saveDataGroundOtherRuin;
  GroundArray<Cell>& blocks = SaveManager::saveDataGroundBlockRuin->blocksInfo;
  ground.shadowsInfo.SetAll(ShadowType::Dark);
  ground.shadowsInfo.Access(-28, -1) = ShadowType::Light;
  ground.shadowsInfo.Access(28, -99) = ShadowType::HalfDark;
  ground.warpMachinePosList = {{3, -40}};
  for (const int y : {-99, -100, -150, -250}) blocks.Access(28, y) = BlockOf(BlockType::Altar);

  Pixels picture(GROUNDWIDTH, GROUNDHEIGHT + 1);
  PaintMap(picture, kColors);
  const std::pair<Cell, Color> cases[]{
      {{-28, -1}, kColors.emptyColor},   {{28, -99}, kColors.blockColor},
      {{28, -100}, kColors.shadowColor}, {{3, -40}, kColors.warpColor},
      {{0, -509}, kColors.shadowColor},  {{0, -510}, kClear}};
  for (const auto& [cell, color] : cases) {
    // Shifts the cell to picture coordinates: cell (-28, -1) is read at column 0, row 998.
    const Color painted = picture.Get(cell.x + 28, cell.y + 999);
    EXPECT_NEAR(painted.r, color.r, 0.01f) << cell.x << ", " << cell.y;
    EXPECT_EQ(painted.a, color.a) << cell.x << ", " << cell.y;
  }

  ground.markAltarPos = {true, false, true};
  // The true third flag adds no cell, although an altar also stands at y -250.
  EXPECT_EQ(MarkedAltars(), std::vector{Cell(28, -99)});
}

TEST_F(MapRulesTest, TheMarkButtonReachesTwoCellsAndPrefersTheLeftmost) {
  EXPECT_EQ(MarkNear({{3, -10}, {0, -13}}, {0, -10}), std::nullopt);
  // The mark at x -2 wins over the one on the player's own cell.
  EXPECT_EQ(MarkNear({{0, -10}, {-2, -8}}, {0, -10}), Cell(-2, -8));
}

using MapTest = GameTest;

TEST_F(MapTest, OpensFromTheGroundToMarkDragAndZoom) {
  StartPastTutorials([] { EquipGimlo(9999, 0); });
  DigDown(3);
  TapWhenReady("map_button");
  Step(2);
  EXPECT_EQ(Text("map/depth/current"), "3");
  // A reference, so it shows the mark being added and later removed.
  const std::vector<Cell>& marks = StageManager::CurrentGroundOtherSaveData().mapMarkPosList;
  Tap("map/set_mark");
  EXPECT_EQ(marks, std::vector{PlayerCell()});
  EXPECT_EQ(Text("marks/depth"), "3");

  Slide("map/zoom/slider", 40);
  EXPECT_NEAR(SaveManager::saveDataSetting->MapScale, 40, 0.01f);
  EXPECT_NEAR(Find("marks/mark").Scale().x, 0.75f, 0.01f);
  Drag(Vec2(540, 1500), Vec2(540, 800));
  EXPECT_EQ(Find("map/picture").Position().y, 0) << "the surface is as far as it goes";

  Tap("map/set_mark");
  EXPECT_TRUE(marks.empty());
  Tap("pause/back");
  EXPECT_TRUE(Hidden("pause/contents"));
}

}  // namespace
}  // namespace game
