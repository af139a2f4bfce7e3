/*
 * Draws the illustrated pages about making new ground and exploring the ruin, and files them in
 * the book under their tutorial names. AddGroundMakerTutorials pairs a height with a drawing
 * function, which places its pictures under page.art when it is called with a page. Moving pages
 * take one of two paths: a short loop is written on the spot through page.Animate, or a component
 * is added to page.root and given references to the nodes it needs. Chain, Lineup and PulseInTurn
 * serve the pictures that just pulse.
 */
#include <fmt/format.h>

#include "tutorial/pages/props.hpp"
#include "tutorial/pages/ruin/ground_maker_pages.hpp"
#include "tutorial/pages/ruin/ruin_tutorials.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

constexpr float kCell = 124;

/// Returns a node whose children are the blocks of the map, row by row.
Node& BlocksOf(Node& art, const std::vector<std::string_view>& rows) {
  Node& drawing = Group(art);
  const Ground ground(drawing, rows, kCell);
  // Ground adds its box of tunnel backs first and the blocks after it, so child 0 is that box.
  // Moving it to the bottom of `art` leaves nothing but blocks in the returned node, and keeps the
  // tunnel backs of both maps behind both sets of blocks. Dug cells, written as '.', have no
  // child, so an index counts blocks and not cells.
  drawing.Child(0).SetParent(art, Node::Keep::Local).MakeFirstSibling();
  return drawing;
}

void DrawNewGround(const TutorialPage& page) {
  auto& loop = page.root.Add<GroundMake0>();
  // The two maps have the same size and position, so their blocks lie over one another. The first
  // gives 6 + 3 + 3 = 12 blocks and the second 21, as it has no dug cell.
  loop.blocks0 = BlocksOf(page.art, {"##.####", "#...#.#", "%#....%"});
  loop.blocks1 = BlocksOf(page.art, {"#1##B#2", "###3###", "%4#%#1%"});
}

void DrawGroundRewards(const TutorialPage& page) {
  Lineup(page, {{"blocks/box_gold_0", Word("GoldBoxes")},
                {"items/end_orb", Word("EndOrbs")},
                {"items/hammer", Word("Hammers")}});
}

void DrawRuin(const TutorialPage& page) {
  Sky(page.art, true);
  Icon(page.art, "scenery/column", {-330, 90}, 220);
  Icon(page.art, "scenery/stone_head", {290, 60}, 160);
  Icon(page.art, "scenery/cactus", {-170, 45}, 130);
  // Seven columns of 124 span 868, centred on 0. The row at -82 is a block with sand laid over it.
  // In the row below, columns -3, 0 and 3 take the other sprite, since -3 % 3 is 0 as well.
  for (int column = -3; column <= 3; ++column) {
    Icon(page.art, "blocks/normal_25", {column * kCell, -82}, kCell);
    Icon(page.art, "blocks/sand", {column * kCell, -82}, kCell);
    Icon(page.art, column % 3 == 0 ? "blocks/normal_27" : "blocks/normal_26",
         {column * kCell, -82 - kCell}, kCell);
  }
  // The ground's top is at -82 + 62 = -20 and the hero's square reaches down to 42 - 62 = -20, so
  // it stands on the sand. A change of kCell has to be followed in both heights.
  Node& hero = Digger(page.art, Direction::Left, {30, 42}, kCell);
  page.Animate([&](Script& script) {
    script.seq.Append(MoveYTo(hero, 36, 0.2f).Relative().Yoyo(4)).Wait(1);
  });
}

void DrawRuinTreasure(const TutorialPage& page) {
  Chain(page, {{"ruin/ghost_0_fine_0", Word("Ghost")},
               {"ruin/artifact_haniwa_closed", Word("Artifact")},
               {"buildings/artifact_open", Word("Identify")}});
}

void DrawWayHome(const TutorialPage& page) {
  Lineup(page, {{"buildings/ground_maker", Word("GroundMaker")},
                {"buildings/ground_maker_ruin", Word("RuinMaker")}});
}

void DrawRuinCoins(const TutorialPage& page) {
  Chain(page, {{"items/ruin_coin", Word("RuinCoins")},
               {"items/bag", Word("CarryHome")},
               {"buildings/upgrade_ruin", Word("Upgrade")}});
}

void DrawFreshRuin(const TutorialPage& page) {
  Underground(page.art, true);
  Node& maker = Icon(page.art, "buildings/ground_maker_ruin", {-250, 0}, 260).GetNode();
  Arrow(page.art, Direction::Right, {-50, 0});
  PulseInTurn(page, {maker, Icon(page.art, "ruin/artifact_haniwa_closed", {110, 70}, 140).GetNode(),
                     Icon(page.art, "ruin/artifact_totem_closed", {290, 70}, 140).GetNode(),
                     Icon(page.art, "ruin/altar", {110, -80}, 140).GetNode(),
                     Icon(page.art, "ruin/pot_holy_large", {290, -80}, 140).GetNode()});
}

void DrawLeavingGhosts(const TutorialPage& page) {
  Underground(page.art, true);
  Digger(page.art, Direction::Left, {-290, -10}, 160);
  // A group of their own keeps the backdrop and the digger out of the children that recreateRuin1
  // is given. The ghosts stand at x = -120, 25, 170 and 315.
  Node& ghosts = Group(page.art);
  float x = -120;
  for (const int rank : {0, 1, 0, 2}) {
    Icon(ghosts, fmt::format("ruin/ghost_{}_fine_0", rank), {x, 10}, 140);
    x += 145;
  }
  page.root.Add<recreateRuin1>().ghostParent = ghosts;
}

void DrawRankChoice(const TutorialPage& page) {
  Planks(page.art);
  Node& card = Tile(page.art, {0, 0}, {780, 290});
  Note(card, Word("Rank"), {-50, 55}, 220, 60);
  Label& rank = Note(card, "1", {100, 58}, 100, 84);
  Face(card, {.skin = kit::Skin::Wood, .icon = "icons/triangle_left"}, {-280, 50}, {130, 120});
  Node& up =
      Face(card, {.skin = kit::Skin::Wood, .icon = "icons/triangle_right"}, {280, 50}, {130, 120});
  // Ten icons run from -315 to 315 in steps of 70: a full star, an empty one, then eight locks.
  const auto star = [&](int index) -> Image& {
    const char* sprite = index == 0 ? "icons/star" : index == 1 ? "icons/star_empty" : "icons/lock";
    return Icon(card, sprite, {-315 + 70 * index, -75}, 64);
  };
  // The second star is made on its own to keep a reference for the animation, so the loop over the
  // rest leaves out index 1.
  Image& second = star(1);
  for (const int index : {0, 2, 3, 4, 5, 6, 7, 8, 9}) star(index);
  Image& finger = Finger(page.art, {320, 40}, 140);
  page.Animate([&](Script& script) {
    script.seq.Wait(0.8f);
    Click(script, finger, up);
    // Both changes are undone by the page's reset actions, which put back "1" and the empty star.
    script.ChangeText(rank, "2");
    script.ChangeSprite(second, "icons/star");
    script.seq.Wait(2);
  });
}

// Sets valueText0 and valueText1 of the page's component, so the caller adds the component first
// and can use those labels only afterwards, as DrawRankRewards does. The labels start empty.
void DrawComparison(const TutorialPage& page, RankComparisonPage& loop, std::string_view icon,
                    LocString heading) {
  Planks(page.art);
  Caption(page.art, std::move(heading), {0, 170}, 800);
  const auto card = [&](int rank, float x) -> Label& {
    Node& node = Tile(page.art, {x, -45}, {320, 320});
    Note(node, Word("RankN").With("Rank", rank), {0, 105}, 280, 44);
    Icon(node, icon, {0, 15}, 110);
    Label& value = Note(node, {}, {0, -90}, 240, 64);
    value.SetColor(kit::kRed);
    return value;
  };
  loop.valueText0 = card(1, -220);
  loop.valueText1 = card(2, 220);
  Arrow(page.art, Direction::Right, {0, -45});
}

void DrawRankCurse(const TutorialPage& page) {
  DrawComparison(page, page.root.Add<ruinRank1>(), "items/curse", Word("HpAtCurseTen"));
}

void DrawRankRewards(const TutorialPage& page) {
  auto& loop = page.root.Add<ruinRank2>();
  DrawComparison(page, loop, "ruin/artifact_haniwa_open", Word("ArtifactGrade"));
  loop.valueText0->SetText("2");
  loop.valueText1->SetText("3");
}

void DrawFasterCurse(const TutorialPage& page) {
  Lineup(page, {{"items/curse", Word("MoreCurse")}, {"ruin/ghost_2_fine_0", Word("BetterGhosts")}});
}

}  // namespace

void AddGroundMakerTutorials(TutorialBook& book) {
  // The number is the illustration's height. Three rows of 124 make 372, which fits into 384, and
  // the pages built with Chain or Lineup take 300.
  book.Add(TutorialName::GroundMake, {{384, DrawNewGround}, {300, DrawGroundRewards}});
  book.Add(TutorialName::StartRuin, {{480, DrawRuin}, {300, DrawRuinTreasure}, {300, DrawWayHome}});
  book.Add(TutorialName::RuinCoin, {{300, DrawRuinCoins}});
  book.Add(TutorialName::RecreateRuin, {{380, DrawFreshRuin}, {300, DrawLeavingGhosts}});
  book.Add(TutorialName::RuinRank,
           {{360, DrawRankChoice}, {470, DrawRankCurse}, {470, DrawRankRewards}});
  book.Add(TutorialName::HighRuinRank, {{300, DrawFasterCurse}});
}

}  // namespace game
