/*
 * Checks the manual layouts and the safe area panels against positions worked out by hand. The
 * layout tests fill one list with 100 by 100 cells, run a layout and read back cell positions and
 * the list's own size. The safe area test compares world rectangles in a driven scene instead.
 */
#include "core/widgets/builder_aids.hpp"
#include "core/widgets/manual_layout.hpp"
#include "core/widgets/safe_area_panel.hpp"
#include "engine/render/screen.hpp"
#include "support/driver_test.hpp"

namespace game {
namespace {

class ManualLayoutTest : public CanvasTest {
 protected:
  Node& AddCells(int count) {
    Node& list = canvas->AddChild("list").SetSize({50, 50});
    for (int i = 0; i < count; ++i) list.AddChild().SetSize({100, 100});
    return list;
  }
};

TEST_F(ManualLayoutTest, HiddenAndDestroyedChildrenTakeNoPlaceInALine) {
  Node& list = AddCells(5);
  list.Child(1).SetActive(false);
  list.Child(4).Destroy();
  // Cells 0, 2 and 3 are left, so cell 2 is centred 10 + 100 + 5 + 50 = 165 down, and the height
  // is 10 + 300 + 2 * 5 + 20 = 340.
  list.Add<ManualVerticalLayout>(10, 20, 5).SetLayout();
  EXPECT_EQ(list.Child(2).AnchoredPosition(), Vec2(0, -165));
  EXPECT_EQ(list.Size(), Vec2(0, 340));

  auto& row = list.Add<ManualHorizontalLayout>(10, 20, 5);
  row.SetLayout();
  EXPECT_EQ(list.Child(3).AnchoredPosition(), Vec2(270, 0));
  list.DestroyChildren();
  row.SetLayout();
  // With no cells left, the margins go too.
  EXPECT_EQ(list.Size(), Vec2(0, 0));
}

TEST_F(ManualLayoutTest, AGridCentresFullRowsAndStartsAShortOneAtTheirEdge) {
  Node& list = AddCells(6);
  // Four columns 110 apart centre on -165, -55, 55 and 165; cell 5 is second in its row, 100 + 20
  // + 50 = 170 down.
  list.Add<ManualGridLayout>(4, Cell(10, 20), 0, 7).SetLayout();
  EXPECT_EQ(list.Child(3).AnchoredPosition(), Vec2(165, -50));
  EXPECT_EQ(list.Child(5).AnchoredPosition(), Vec2(-55, -170));
  EXPECT_EQ(list.Size(), Vec2(0, 227));
}

TEST_F(ManualLayoutTest, TheAlignmentAidLinesUpItsSamples) {
  Node& list = AddCells(0);
  auto& aid = list.Add<ContentsLayoutAlignment>();
  aid.templateSize = {80, 100};
  aid.contentsTemplate = [](Node& parent) -> Node& { return parent.AddChild(); };
  aid.maring0 = 10;
  aid.space = 5;
  aid.TestCreate();
  EXPECT_EQ(list.Child(1).AnchoredPosition(), Vec2(0, -165));
  // Six samples give this height: 10 + 6 * 100 + 5 * 5 = 635.
  EXPECT_EQ(list.Size(), Vec2(50, 635));
}

using SafeAreaTest = DriverTest;

TEST_F(SafeAreaTest, APanelAvoidsTheInsetsAndAFullScreenChildReachesOverThem) {
  Start([](Node&) {
    Screen::Resize(2400, 100, 60);
    Node& safe = AddTestCanvas().AddChild("safe").Fill();
    safe.Add<SafeAreaPanel>();
    safe.AddChild("full").Fill().Add<InSafeAreaFullScreenPanel>();
  });
  // The insets of 100 and 60 leave 60 to 2300 of the 2400.
  EXPECT_NEAR(Find("safe").WorldRect().min.y, 60, 0.01);
  EXPECT_NEAR(Find("safe").WorldRect().max.y, 2300, 0.01);
  EXPECT_NEAR(Find("full").WorldRect().min.y, 0, 0.01);
  EXPECT_NEAR(Find("full").WorldRect().max.y, 2400, 0.01);
}

}  // namespace
}  // namespace game
