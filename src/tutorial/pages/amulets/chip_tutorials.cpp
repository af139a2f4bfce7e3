/*
 * Draws the pages about setting, powering and turning chips and about help chips, and enters them
 * in the book. A drawing function usually lays out a CaseSketch, puts chips and marks on it, and
 * hands those nodes to a script component from chip_pages or to a small animation passed to
 * page.Animate. The scripts expect certain starting states, such as scale 0 for what pops up, and
 * these are set here. A chip's picture is three cells wide and is placed by its middle cell, so
 * two chips in a row share a cell when their middles are two cells apart.
 */
#include "core/data/amulet/amulet_chip.hpp"
#include "core/kit/buttons.hpp"
#include "core/motion/tween_method.hpp"
#include "engine/render/canvas.hpp"
#include "tutorial/pages/amulets/amulet_tutorials.hpp"
#include "tutorial/pages/amulets/case_sketch.hpp"
#include "tutorial/pages/amulets/chip_pages.hpp"
#include "tutorial/pages/props.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;
using enum Direction;

// Room for a case of three rows, which is 3 * 110 + 2 * 16 = 362 high.
constexpr float kCaseArt = 400;
// These are indexes into amuletHelpChipInfos. The straight helper has to agree with the entry 0
// that amuletHelpChip1 reads, and kPlugCover is also the last index that DrawHelpers shows.
constexpr int kStraightHelper = 0;
constexpr int kPlugCover = 3;

/// Lands a chip that then gets power, and pops a bolt up on each of `sparks`.
void AddPoweredLanding(amuletSetOre1& script, const CaseSketch& board, int oreId, Cell cell,
                       Direction turn, const std::vector<Cell>& sparks) {
  // The unlit and the lit chip lie in exactly the same place, so that the swap in amuletSetOre1
  // looks like one chip lighting up.
  script.oreImg0 = board.Ore(oreId, cell, turn, false);
  script.oreImg1 = board.Ore(oreId, cell, turn, true);
  script.powerParent = kit::Box(board.Board(), "power");
  for (Cell spark : sparks) {
    // The bolts start at scale 0 because the script grows the children of this box to 1. The box
    // belongs to the board, whose space board.At uses.
    Icon(*script.powerParent, "chips/mark_power", board.At(spark), 84).GetNode().SetScale(0);
  }
}

void DrawSetting(const TutorialPage& page) {
  const CaseSketch board(page.art, {".....", ".P..n", "....n"});
  page.root.Add<amuletSetOre0>().oreImgs = {board.Ore(kCopper, {1, 1}, Up, false),
                                            board.Ore(kAmber, {3, 1}, Right, false)};
}

void DrawPowerCell(const TutorialPage& page) {
  const CaseSketch board(page.art, {".....", "..P..", "....."});
  AddPoweredLanding(page.root.Add<amuletSetOre1>(), board, kCopper, {2, 1}, Up, {{2, 1}});
}

void DrawPlugs(const TutorialPage& page) {
  const CaseSketch board(page.art, {".....", ".P...", "....."});
  board.Ore(kCopper, {1, 1}, Up, true);
  board.Mark("chips/mark_power", {1, 1});
  // The lit copper chip covers columns 0 to 2 and the amber one columns 2 to 4, so they meet at
  // {2, 1}. The bolts run from that shared cell along the amber chip to its far side.
  AddPoweredLanding(page.root.Add<amuletSetOre2>(), board, kAmber, {3, 1}, Right,
                    {{2, 1}, {3, 1}, {4, 1}});
}

void DrawStatTiles(const TutorialPage& page) {
  const CaseSketch board(page.art, {".....", "nP..n", "....."});
  auto& script = page.root.Add<amuletSetOre3>();
  script.oreImgs0 = {board.Ore(kCopper, {1, 1}, Up, false),
                     board.Ore(kCopper, {4, 1}, Left, false)};
  // The second chip is unlit in this list too. It covers columns from 3 on while the first ends at
  // column 2, so they share no cell and no power gets across. It still needs an entry, since the
  // script swaps both chips by index.
  script.oreImgs1 = {board.Ore(kCopper, {1, 1}, Up, true), board.Ore(kCopper, {4, 1}, Left, false)};
  // Lies over the +1 tile at {0, 1}, which the first chip covers: -220 + 12 gives x = -208. It
  // starts transparent, and the script fades it in and lifts it.
  Node& gain = kit::Box(board.Board(), "gain", kit::Center(board.At({0, 1}).x + 12, 0, 140, 90));
  Icon(gain, "stats/move_speed", {-26, 0}, 88);
  Icon(gain, "stats/stats_up", {38, 0}, 76);
  script.upArrow = gain.Add<CanvasGroup>(0);
  script.batuRTM = board.Mark("icons/cross", {4, 1}).GetNode().SetScale(0);
}

void DrawFourTurns(const TutorialPage& page) {
  auto& script = page.root.Add<amuletRotateOre0>();
  for (int turn = 0; turn < 4; ++turn) {
    // The four slates stand at -312, -104, 104 and 312, centred on the page, with 10 between
    // neighbours of width 198.
    Image& chip = OreChip(Slate(page.art, {-312 + 208 * turn, 0}, {198, 198}), kCopper, {}, 58);
    // Unlike the landing step, amuletRotateOre0 does not set a starting state itself, so the chip
    // is made transparent and slightly too large here.
    chip.SetAlpha(0).GetNode().SetRotation(-90 * turn).SetScale(1.15f);
    script.imgs.emplace_back(chip);
  }
}

void DrawRotateButton(const TutorialPage& page) {
  auto& script = page.root.Add<amuletRotateOre1>();
  script.ore = OreChip(Slate(page.art, {-170, 0}, {310, 310}), kCopper, {}, 86).GetNode();
  script.button =
      kit::ButtonFace(page.art, "rotate", kit::Center(190, 0, 200, 150), {.icon = "icons/rotate"});
}

/// A help chip's slot in the tray, with the mark of the stat it lowers in its corner. Returns the
/// chip.
Image& HelpChipSlot(Node& parent, int index, Vec2 at, AmuletStat lowered) {
  Node& card = Tile(parent, at, {200, 220});
  Node& well = kit::Plate(card, "well", kit::Center(0, 4, 172, 172), "ui/grid_board").GetNode();
  Image& chip = HelpChip(well, index, {}, 50);
  // HelpChip has already added this component with BagSize as its stat. Changing the stat now
  // still takes effect, because the sprite is not chosen before the first frame.
  chip.GetNode().Require<setHelpChipShapeSprite>().amuletStat = lowered;
  Node& cost = kit::Plate(card, "cost", kit::BottomRight(4, 6, 100, 52), "ui/pill_paper").GetNode();
  kit::Text(cost, "stat", kit::Fill(4),
            AmuletStatExt::GetStatImgStr(lowered) + "<sprite name=StatsDown>", kit::kBody.Size(34));
  return chip;
}

void DrawHelpers(const TutorialPage& page) {
  for (int i = 0; i <= kPlugCover; ++i) {
    HelpChipSlot(page.art, i, {-312 + 208 * i, 90}, AmuletStat::BagSize);
  }
  Node& button = kit::ButtonFace(page.art, "page", kit::Center(0, -110, 200, 150),
                                 {.skin = kit::Skin::Blue, .icon = "icons/help_chip"});
  page.Animate([&](ScriptedPage& script) {
    script.seq.Append(TweenMethod::DoBeat(button, 1.12f, 0.6f)).Wait(0.8f);
  });
}

void DrawHelperCost(const TutorialPage& page) {
  auto& script = page.root.Add<amuletHelpChip1>();
  // The index and the stat must match what amuletHelpChip1 sets on its first frame, or the chip
  // and its corner mark could disagree.
  script.sprite0 = HelpChipSlot(page.art, kStraightHelper, {-190, 0}, AmuletStat::Battery);
  Arrow(page.art, Right, {50, 0});
  script.staTM = kit::Box(page.art, "cost", kit::Center(240, 0, 240, 140));
  Icon(*script.staTM, "stats/battery", {-50, 0}, 140);
  Icon(*script.staTM, "stats/stats_down", {60, 0}, 110);
}

void DrawPlugCover(const TutorialPage& page) {
  const CaseSketch board(page.art, {".....", ".Pn..", "....."});
  board.Ore(kCopper, {1, 1}, Up, true);
  board.Mark("chips/mark_power", {1, 1});
  // The cover lies over {2, 1}, which is both the right end of the copper chip and the +1 tile.
  Image& cover = board.Help(kPlugCover, {2, 1}, true);
  Node& gain = board.Mark("stats/stats_up", {2, 1}).GetNode().SetScale(0);
  // The captures are references to nodes of the page, not to local objects, so they do not depend
  // on this function still running.
  page.Animate([&](ScriptedPage& script) {
    // The wait is added before the landing step. The cover turns invisible as soon as this call is
    // made, and the arrow grows after it has settled.
    amuletSetOre0::RegisterSetAmuChipAnim(script.seq.Wait(1), cover);
    script.seq.Append(ScaleTo(gain, 1, 0.4f).Eased(Ease::OutBack)).Wait(2);
  });
}

void DrawBridging(const TutorialPage& page) {
  // Along the bottom row, then up the right edge.
  const CaseSketch board(page.art, {"....n", ".....", ".P..."});
  board.Ore(kCopper, {1, 0}, Up, true);
  board.Mark("chips/mark_power", {1, 0});
  // Power runs from the copper chip through the shared cell {2, 0} into the helper, which covers
  // columns 2 to 4. It then passes up the amber chip at {4, 1}, whose upper end reaches the +1
  // tile at {4, 2}. These chips are lit from the start, as amuletSetOre0 has no step that swaps
  // pictures.
  page.root.Add<amuletSetOre0>().oreImgs = {board.Help(kStraightHelper, {3, 0}, true),
                                            board.Ore(kAmber, {4, 1}, Up, true)};
}

}  // namespace

void AddChipTutorials(TutorialBook& book) {
  book.Add(TutorialName::AmuletSetOre, {{kCaseArt, DrawSetting},
                                        {kCaseArt, DrawPowerCell},
                                        {kCaseArt, DrawPlugs},
                                        {kCaseArt, DrawStatTiles}});
  book.Add(TutorialName::AmuletRotateOre, {{260, DrawFourTurns}, {360, DrawRotateButton}});
  book.Add(TutorialName::AmuletHelpChip,
           {{430, DrawHelpers}, {280, DrawHelperCost}, {kCaseArt, DrawPlugCover}});
  // DrawRotateButton serves two tutorials, so a change to it shows in both.
  book.Add(TutorialName::AmuletNewHelpSystem, {{kCaseArt, DrawBridging}, {360, DrawRotateButton}});
}

}  // namespace game
