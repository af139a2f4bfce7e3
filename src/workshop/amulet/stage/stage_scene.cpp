/*
 * Builds the chip screen in code and wires its parts together: the case with its cells, the strip
 * with its two pages of slots, and the carrier that serves both. The parts refer to one another,
 * so `BuildSetOreScreen` makes the stage and the bag first, then the carrier, and then the links
 * between them. Siblings made later are drawn in front, so the order of the calls also sets the
 * layers.
 */
#include "workshop/amulet/stage/stage_scene.hpp"

#include <fmt/format.h>

#include "base/smith/smith_screens.hpp"
#include "core/kit/buttons.hpp"
#include "core/widgets/manual_layout.hpp"
#include "core/widgets/my_scroll_rect.hpp"
#include "engine/render/canvas.hpp"
#include "menu/framework/menu_scene.hpp"
#include "menu/placing/placing_scene.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "workshop/amulet/overlays/overlays_scene.hpp"
#include "workshop/amulet/stage/amulet_stage.hpp"
#include "workshop/amulet/stage/chip_bag.hpp"
#include "workshop/amulet/stage/chip_carrier.hpp"
#include "workshop/amulet/stage/chip_slots.hpp"
#include "workshop/amulet/stage/set_ore_menu.hpp"
#include "workshop/amulet/stage/stage_ore_setter.hpp"

namespace game::AmuletMenu {
namespace {

using namespace kit;
using Sound = CustomButton::ButtonSoundType;

// Uses the same cell size as the grid, so that a picture covers exactly the cells its chip takes
// up.
constexpr float kChipSize = kChipLength * kCaseGrid.cellSize;
constexpr float kBoardSize = kCaseGrid.side * kCaseGrid.cellSize + 44;
constexpr float kStripHeight = 280;
constexpr float kSlotHeight = 236;
constexpr int kOreSlotCount = 4;

Image& BuildSetChip(Node& parent) { return Picture(parent, "chip", Sized(kChipSize, kChipSize)); }

amuletStage& BuildStage(Node& area, setOreMenu& menu) {
  Node& board = Plate(area, "case", Sized(kBoardSize, kBoardSize), "ui/grid_board").GetNode();
  auto& stage = board.Add<amuletStage>();
  stage.gridSprites = AmuletCreateInfos::Entity().gridImgs;
  stage.removeChipSound = AudioClip::Load("effects/case_remove_ore");
  stage.stageGrids = Array2D<Ref<amuletStageGrid>>(kCaseGrid.side, kCaseGrid.side);
  // The cells come first and so lie at the back; the lower marks, the chips and the upper marks
  // follow. Moving one of these steps changes what hides what.
  for (Cell cell : stage.stageGrids.Cells()) {
    Image& face = Panel(board, fmt::format("cell_{}_{}", cell.x, cell.y), CellPlace(cell),
                        "chips/cell_empty");
    auto& grid = face.GetNode().Add<amuletStageGrid>();
    grid.gridImg = face;
    grid.statText = Text(face.GetNode(), "stat", Fill(10), {}, kBody.Size(76));
    stage.stageGrids[cell] = grid;
  }
  AddMarksUnderChips(stage);
  // The chips need a node of their own, because `ResetAll` destroys all of its children. Cells or
  // marks placed in it would go with them.
  auto& setter = Box(board, "set_chips").Add<stageOreSetter>();
  setter.chipTemplate = BuildSetChip;
  setter.setOreMenu = menu;
  stage.stageOreSetter = setter;
  AddMarksOverChips(stage);
  return stage;
}

// Reads both `menu.amuletStage` and `menu.oreBag`, so it can run only after these are set.
oreCarrier& BuildCarrier(setOreMenu& menu) {
  auto& carrier = AddCarrier<oreCarrier>(menu.amuletStage->GetNode(), kChipSize);
  carrier.amuletStage = menu.amuletStage;
  carrier.setOreMenu = menu;
  carrier.myScrollRect = menu.oreBag->myScrollRect;
  carrier.setChipSound = AudioClip::Load("effects/case_set_ore");
  carrier.setHelpChipSound = AudioClip::Load("effects/amulet_plastic");
  carrier.setHelpCoverSound = AudioClip::Load("effects/amulet_metal");
  return carrier;
}

Node& AddSlotPage(oreBag& bag, std::string name) {
  Node& page =
      Box(*bag.myScrollRect->content, std::move(name), Place{{0, 0}, {0, 1}}.Pivot({0, 0.5f}));
  page.Add<ManualHorizontalLayout>(24, 24, 14);
  return page;
}

/// A slate like the case, for a chip to lie on. Returns the chip's picture.
Image& AddChipWell(Node& slot, const Place& place) {
  return Picture(Plate(slot, "well", place, "ui/grid_board").GetNode(), "chip", Fill(12));
}

void AddOreSlots(oreBag& bag) {
  Node& page = AddSlotPage(bag, "ores");
  // Page 0 holds the ores and page 1 the help chips.
  bag.slotParents[0] = page;
  for (int i = 0; i < kOreSlotCount; ++i) {
    Node& node =
        Panel(page, fmt::format("ore_{}", i), Sized(310, kSlotHeight), "ui/card").GetNode();
    auto& slot = node.Add<oreBagSlot>();
    slot.chipImg = AddChipWell(node, Right(16, 4, 198, 198));
    slot.oreImg = Picture(node, "ore", Left(12, 4, 82, 82));
    bag.oreBagSlots.emplace_back(slot);
  }
}

void AddHelpSlots(oreBag& bag) {
  Node& page = AddSlotPage(bag, "helpers");
  bag.slotParents[1] = page;
  // The data decides how many help slots there are, unlike the fixed four for ores. The index in
  // the loop follows the order of `amuletHelpChipInfos`.
  for (size_t i = 0; i < AmuletCreateInfos::Entity().amuletHelpChipInfos.size(); ++i) {
    Node& node =
        Panel(page, fmt::format("help_{}", i), Sized(246, kSlotHeight), "ui/card").GetNode();
    auto& slot = node.Add<oreBagSlotHelp>();
    slot.chipImg = AddChipWell(node, Center(0, 4, 198, 198));
    Node& cost = Plate(node, "cost", BottomRight(4, 8, 116, 58), "ui/pill_paper").GetNode();
    slot.statText = Text(cost, "stat", Fill(4), {}, kBody.Size(38));
    bag.oreBagSlotsHelp.emplace_back(slot);
  }
}

// Must run after `AddOreSlots`, since it takes the last ore slot as its target and `back()` needs
// a list that is not empty. The node hangs on the bag and not on the scrolled content, so it stays
// put while the slots move.
void AddMiniSlot(oreBag& bag) {
  Node& node = Panel(bag.GetNode(), "mini_slot", TopRight(8, -140, 128, 136), "ui/card").GetNode();
  auto& slot = node.Add<oreBagMiniSlot>();
  slot.gridImg = AddChipWell(node, Center(0, 4, 112, 112));
  slot.targetSlotRTM = bag.oreBagSlots.back()->GetNode();
  bag.oreBagMiniSlot = slot;
  bag.miniSlotCGroup = node.Add<CanvasGroup>(0);
  // While the short cut is unseen, presses must pass through it to the slots behind.
  bag.miniSlotCGroup->blocksRaycasts = false;
}

oreBag& BuildBag(Node& screen) {
  auto& bag =
      AddStrip<oreBag>(screen, "bag", BottomBand(kMenuButtonRoom, kStripHeight).Pivot({0.5f, 0}));
  bag.borderInset = 90;
  AddOreSlots(bag);
  AddHelpSlots(bag);
  AddMiniSlot(bag);
  bag.rotButton = Button(screen, "rotate", BottomRight(40, 40, 200, 150),
                         {.skin = Skin::Green, .icon = "icons/rotate", .sound = Sound::None});
  bag.switchChipButton =
      Button(screen, "page", BottomRight(260, 40, 200, 150),
             {.skin = Skin::Blue, .icon = "icons/help_chip", .sound = Sound::Sub});
  bag.switchButtonImg = IconOf(*bag.switchChipButton);
  // Entry 0 repeats the icon the button is built with. It shows a help chip while page 0 holds the
  // ores, so each entry pictures the page opposite to its index.
  bag.switchButtonSprites = {Sprite::Load("icons/help_chip"), Sprite::Load("icons/ore")};
  return bag;
}

}  // namespace

// The screen is switched off as soon as it exists and stays so until `OpenMenu`. The box for the
// panels is made early to keep its place behind the case, but filled only once the menu has its
// stage and bag.
setOreMenu& BuildSetOreScreen(Node& page) {
  Node& screen = Box(page, "bench").SetActive(false);
  auto& menu = screen.Add<setOreMenu>();
  Node& panels = Box(screen, "panels");
  // Leaves the top to the panels, and the bottom to the buttons and the strip that `BuildBag`
  // places there.
  Node& area = Box(screen, "area", Fill(0, kPanelsHeight, 0, kMenuButtonRoom + kStripHeight));
  amuletStage& stage = BuildStage(area, menu);
  menu.amuletStage = stage;
  menu.oreBag = BuildBag(screen);
  // Stage and bag share this one carrier. The right side is evaluated first, when both references
  // that `BuildCarrier` needs are already set.
  stage.oreCarrier = menu.oreBag->oreCarrier = BuildCarrier(menu);
  stage.switchSlotButton = menu.oreBag->switchChipButton->GetNode();
  stage.resetButton =
      LongPressButton(screen, "reset", BottomLeft(270, 40, 330, 150),
                      {.skin = Skin::Red, .text = LocString("Building_Amulet", "Reset")});
  AddPanels(panels, menu);
  // The stats take the place of a title, so the button stands beside the bonus.
  AddHelpButton(Box(panels, "lesson", Fill(-34, kPanelsHeight - 114, 0, 0)),
                TutorialName::AmuletSetOre);
  return menu;
}

}  // namespace game::AmuletMenu
