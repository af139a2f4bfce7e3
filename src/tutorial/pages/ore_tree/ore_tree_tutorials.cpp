/*
 * Draws the pages of the ore tree's tutorials and registers them with the book. Each draw function
 * places its pictures under page.art. A page that moves either adds an animation component to
 * page.root and hands it references to those pictures, or describes its steps in a script for
 * page.Animate. The component's fields must be filled before its sequence is built, and some
 * components also rely on the order in which children were added.
 */
#include "tutorial/pages/ore_tree/ore_tree_tutorials.hpp"

#include <fmt/format.h>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/ore/ore_icons.hpp"
#include "core/motion/tween_method.hpp"
#include "core/text/composed_text.hpp"
#include "tutorial/pages/ore_tree/ore_tree_pages.hpp"
#include "tutorial/pages/props.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

constexpr Color kLeafGreen = Color::Hex(0x58c888);
// These ids choose the icon files and are also the keys for looking up blessings, so an ore and
// its blessing share one number.
constexpr int kCopperID = 1;
constexpr int kAmberID = 2;
constexpr int kAgateID = 4;
constexpr int kIronID = 5;

// The key "Case" becomes "OreTree_Case" in the Tutorial table, while MenuText passes its key
// unchanged to the building's own table.
LocString Text(const std::string& key) { return LocString("Tutorial", "OreTree_" + key); }
LocString MenuText(std::string key) { return LocString("Building_OreTree", std::move(key)); }

Node& Ore(Node& parent, int id, Vec2 at, float size) {
  // The id is padded to two digits, so 2 gives "ores/icon_02" and 23 gives "ores/icon_23".
  return Icon(parent, fmt::format("ores/icon_{:02}", id), at, size).GetNode();
}

LocString TargetOf(int oreID) {
  // The id is captured by value, so the text can be composed after this function returns.
  return ComposedText([=] { return OreBlessDataList::Get(oreID)->GetTargetText(true, false); });
}

/// The tree at one of its first five stages, standing on `foot`. Its leaves are child 1.
Node& Tree(Node& parent, int stage, Vec2 foot, float height) {
  Node& tree = Group(parent, foot);
  // Raising the centre by half the height puts the bottom edge on the foot. A height of 320 gives
  // a centre at 160 and a box of 640 by 320.
  const kit::Place place = kit::Center(0, height / 2, 2 * height, height);
  kit::Picture(tree, "trunk", place, fmt::format("ore_tree/trunk_{}", stage));
  kit::Picture(tree, "leaves", place, fmt::format("ore_tree/leaves_{}", stage))
      .SetColor(kLeafGreen);
  return tree;
}

/// Sky over one row of grass. Returns the height of the ground line.
float Meadow(const TutorialPage& page) {
  constexpr float kCell = 100;
  // For art 400 high the line is 80 - 200 = -120. The row's centre is then at -170, so its cells
  // reach from -120 down to -220, a little past the bottom edge at -200.
  const float line = kCell * 0.8f - page.art.Size().y / 2;
  Sky(page.art);
  const Ground ground(page.art, {R"(""""""""")"}, kCell, {0, line - kCell / 2});
  return line;
}

/// A case of ten cells that holds three ores and has one cell to spare.
Node& SampleCase(Node& parent, Vec2 at, float cell, bool withOres) {
  Node& sample = Group(parent, at);
  const CaseGrid grid(sample, {"oooo", "ooo.", "ooo."}, cell);
  // The bare grid is enough where only the size of the case matters.
  if (!withOres) return sample;
  Piece(sample, kAgateID, grid.At(1, 0), cell);
  Piece(sample, kIronID, grid.At(1, 2), cell);
  Piece(sample, kAmberID, grid.At(2, 2), cell);
  return sample;
}

void DrawSprout(const TutorialPage& page) {
  const float line = Meadow(page);
  Icon(page.art, "scenery/cloud_0", {-280, 130}, 200);
  Digger(page.art, Direction::Left, {230, line + 65}, 130);
  // Only the leaves are handed over, so the trunk stays still while they shake.
  page.root.Add<oreTreeFirstIntro0>().leafRTM = Tree(page.art, 0, {0, line}, 320).Child(1);
}

/// Amber's share on the right, to be added to the enchant's 20% on the left.
void DrawShare(const TutorialPage& page, oreTreeFirstIntro1& anim, const char* sum, float y) {
  Planks(page.art);
  Tile(page.art, {-180, y}, {420, 260});
  Note(page.art, TargetOf(kAmberID), {-180, y + 70}, 380, 42);
  // The old value and the sum stand at the same point, so swapping them reads as one number
  // changing. The sum is hidden by the animation's reset, not here.
  anim.valText = Note(page.art, "+20%", {-180, y - 30}, 340, 84);
  anim.newValueText = Caption(page.art, sum, {-180, y - 30}, 340, 90);
  anim.newValueText->SetFontMaterial("countGreen");
  anim.oreImgRTM = Ore(page.art, kAmberID, {230, y + 55}, 160).SetScale(0);
  anim.plusValText = Caption(page.art, "+10%", {230, y - 75}, 280, 72);
  anim.plusValText->SetFontMaterial("countGreen").GetNode().SetScale(0);
}

void DrawBlessing(const TutorialPage& page) {
  // The sum is plain text and has to match 20% + 10%.
  DrawShare(page, page.root.Add<oreTreeFirstIntro1>(), "+30%", 0);
}

void DrawFullSet(const TutorialPage& page) {
  auto& anim = page.root.Add<oreTreeFullSet0>();
  // Here the share is raised to 15% before it flies, so the sum is 20% + 15%. The lower position
  // leaves room for the banner above.
  DrawShare(page, anim, "+35%", -60);
  // Only the height starts at 0, so the banner unfolds vertically at its full width.
  anim.fullSetRTM = Tile(page.art, {0, 155}, {480, 110}, "ui/card_gold").SetScale({1, 0});
  Caption(*anim.fullSetRTM, MenuText("FullSet"), {0, 4}, 420, 54);
}

void DrawOreToBlessing(const TutorialPage& page) {
  Chain(page, {{"ores/icon_02", Text("Ore")},
               {"items/ore_tree_case", Text("Case")},
               {"icons/blessing", Text("Blessing")}});
}

void DrawCaseSizes(const TutorialPage& page) {
  Planks(page.art);
  Node& small = SampleCase(page.art, {-210, 40}, 62, false);
  Node& large = Group(page.art, {190, 40});
  // The rows hold 3, 5, 4 and 2 cells, which make the 14 in the caption below; the small case has
  // 4 + 3 + 3 = 10. The captions are not counted from the grids, so change both together.
  const CaseGrid grid(large, {".ooo.", "ooooo", "oooo.", ".oo.."}, 62);
  Caption(page.art, Text("Cells").With("Count", 10), {-210, -150});
  Caption(page.art, Text("Cells").With("Count", 14), {190, -150});
  PulseInTurn(page, {small, large}, 1.08f);
}

void DrawEquippedCase(const TutorialPage& page) {
  const float line = Meadow(page);
  Node& sample = SampleCase(page.art, {-210, 30}, 74, true);
  Icon(sample, "icons/equipped", {-140, 115}, 90);
  Arrow(page.art, Direction::Right, {40, 10}, 80);
  const Vec2 hero{240, line + 85};
  Node& digger = Digger(page.art, Direction::Left, hero, 170);
  Node& blessing = Icon(page.art, "icons/blessing", hero + Vec2(0, 160), 120).GetNode().SetScale(0);
  Nodes ores;
  for (const int id : {kAgateID, kIronID, kAmberID}) {
    // The ores wait unseen at the middle of the case until the script pops them up one at a time.
    ores.emplace_back(Ore(page.art, id, {-210, 30}, 90).SetScale(0));
  }
  // The list and the position are locals, so the script takes copies of them. The digger and the
  // blessing are references to nodes in the page, which do not end with this function.
  page.Animate([&, ores, hero](Script& script) {
    for (const Ref<Node>& ore : ores) {
      PopUp(script, *ore);
      FlyInto(script, *ore, hero);
    }
    script.seq.Append(TweenMethod::DoBeat(digger, 1.15f, 0.4f));
    PopUp(script, blessing);
    script.seq.Wait(1.5f);
  });
}

void DrawTargets(const TutorialPage& page) {
  Planks(page.art);
  auto& anim = page.root.Add<oreTreeSelectCase2>();
  // The rows stand at 140, 0 and -140.
  for (float y = 140; const int id : {kCopperID, kAmberID, kAgateID}) {
    Node& row = Group(page.art, {0, y});
    // The order of these four pieces matters: the tile is child 0, the ore 1, the arrow 2 and the
    // text 3, and the animation finds the ore and the text by index. A piece added before them
    // would make the wrong ones beat.
    Tile(row, {0, -3}, {780, 130});
    Ore(row, id, {-300, 0}, 96);
    Arrow(row, Direction::Right, {-190, 0});
    Note(row, TargetOf(id), {110, 0}, 480, 46);
    anim.infoObs.emplace_back(row);
    y -= 140;
  }
}

void DrawLaying(const TutorialPage& page) {
  constexpr float kCell = 84;
  constexpr Vec2 kSlot{0, -175};
  Planks(page.art);
  const CaseGrid grid(page.art, {"oooo", "ooo.", "ooo."}, kCell, {0, 105});
  Piece(page.art, kAgateID, grid.At(1, 0), kCell);
  Tile(page.art, kSlot, {900, 190}, "ui/wood_strip");
  // The columns run from -1 to 1, which gives x of -190, 0 and 190. Iron must stay second, because
  // the finger and the carried piece start at x 0.
  for (int column = -1; const int id : {kAmberID, kIronID, kCopperID}) {
    Piece(Tile(page.art, kSlot + Vec2(190 * column++, 0), {160, 160}, "ui/slot"), id, {0, 4}, 40);
  }
  // This is a second, full-size iron piece, hidden at scale 0, and the small one stays in its
  // slot. It starts 60 above the finger, and both moves keep that gap, so the two travel together.
  Node& carried = Piece(page.art, kIronID, kSlot + Vec2(0, 60), kCell).SetScale(0);
  Image& finger = Finger(page.art, kSlot);
  // The target is worked out now and stored in the script, because the grid is a local of this
  // function.
  page.Animate([&, to = grid.At(1, 2)](Script& script) {
    script.ChangeSprite(finger, "icons/finger_1");
    script.seq.Wait(0.3f)
        .Append(ScaleTo(carried, 1, 0.2f))
        .Append(MoveTo(carried, to, 0.9f))
        .Join(MoveTo(finger, to - Vec2(0, 60), 0.9f))
        .Wait(0.2f);
    script.ChangeSprite(finger, "icons/finger_0");
    script.seq.Append(TweenMethod::DoBeat(carried, 1.08f, 0.3f)).Wait(1.5f);
  });
}

void DrawTargetLinks(const TutorialPage& page) {
  Planks(page.art);
  auto& anim = page.root.Add<oreTreeSetOre1>();
  // The text is left empty here and is set when the component builds its sequence. The icon sheet
  // lets it show ores among the words.
  anim.blessText = kit::Text(Tile(page.art, {0, 55}, {800, 190}), "targets",
                             kit::Fill(24, 8, 24, 16), {}, kit::kBody.Wrapped())
                       .SetIcons(OreIconSheet());
  anim.fingerImg = Finger(page.art, {-90, 40});
}

void DrawDevoting(const TutorialPage& page) {
  constexpr Vec2 kMain{-210, 20};
  constexpr int kLevels = 3;
  constexpr int kOresPerLevel = 4;
  Planks(page.art);
  Tile(page.art, kMain - Vec2(0, 30), {300, 340});
  auto& anim = page.root.Add<oreTreeDevoteOre0>();
  anim.mainOreRTM = Ore(page.art, kAmberID, kMain + Vec2(0, 10), 190);
  Note(page.art, MenuText("Lv"), kMain + Vec2(-45, -135), 90, 52);
  anim.lvValueText = Note(page.art, "0", kMain + Vec2(45, -130), 90, 72);
  anim.oreParent = Group(page.art, kMain);
  // One group stands for one level, so three groups take the counter from 0 to 3. Within a row the
  // ores are at x 300, 385, 470 and 555, and the rows are at y 70, -30 and -130, all measured from
  // the point they fly to.
  for (int row = 0; row < kLevels; ++row) {
    Node& group = Group(*anim.oreParent);
    for (int i = 0; i < kOresPerLevel; ++i) {
      Ore(group, kAmberID, {300 + 85 * i, 70 - 100 * row}, 80);
    }
  }
}

void DrawLevels(const TutorialPage& page) {
  Planks(page.art);
  auto& anim = page.root.Add<oreTreeDevoteOre1>();
  for (size_t k = 0; k < anim.kLevels.size(); ++k) {
    Node& card = Tile(page.art, {k == 0 ? -230 : 230, 0}, {340, 360});
    Ore(card, anim.kBlessID, {0, 95}, 130);
    // The level comes from the same array that the animation uses to look up the value, so the two
    // labels on a card agree.
    anim.lvValueTexts[k] =
        Note(card, Text("Level").With("Level", anim.kLevels[k]), {0, -10}, 300, 52);
    // Empty until the animation fills in the blessing's value.
    anim.plusValTexts[k] = Caption(card, "", {0, -100}, 280, 72).SetFontMaterial("countGreen");
  }
  Arrow(page.art, Direction::Right, {0, 0}, 80);
}

void DrawGrowth(const TutorialPage& page) {
  const float line = Meadow(page);
  // The trees are listed from the smallest to the largest, and they pulse in that order.
  PulseInTurn(page,
              {Tree(page.art, 0, {-330, line}, 110), Tree(page.art, 2, {-120, line}, 210),
               Tree(page.art, 4, {220, line}, 310)},
              1.06f);
}

void DrawCaseFinds(const TutorialPage& page) {
  Underground(page.art, true);
  Node& coffin = Group(page.art, {-290, 0});
  // Both layers share one group and one position, so they pulse as a single picture.
  for (const char* layer : {"ruin/coffin", "ruin/mummy"}) Icon(coffin, layer, {0, 0}, 290);
  Node& box = Icon(page.art, "ruin/box", {-110, -72}, 145).GetNode();
  Arrow(page.art, Direction::Right, {60, 0}, 80);
  PulseInTurn(page, {coffin, box, Icon(page.art, "items/ore_tree_case", {250, 0}, 220).GetNode()});
}

void DrawCaseSwitch(const TutorialPage& page) {
  Planks(page.art);
  SampleCase(page.art, {-200, 85}, 62, true);
  const CaseGrid other(page.art, {"oooo", "oooo", ".oo."}, 62, {200, 85});
  Piece(page.art, kIronID, other.At(1, 1), 62);
  Piece(page.art, kCopperID, other.At(2, 2), 62);
  // The mark later moves from x -320 to 80. That is 400, the distance between the centres of the
  // two cases, so it lands at the same corner of the other one.
  Image& mark = Icon(page.art, "icons/equipped", {-320, 175}, 84);
  Node& button = Face(page.art, {kit::Skin::Blue, MenuText("SelectBless"), "icons/blessing"},
                      {0, -140}, {500, 130});
  Image& finger = Finger(page.art, {190, -140}, 130);
  page.Animate([&](Script& script) {
    Click(script, finger, button);
    script.seq.Append(MoveXTo(mark, 80, 0.5f))
        .Append(TweenMethod::DoBeat(mark, 1.3f, 0.4f))
        .Wait(1.5f);
  });
}

void DrawBombFusion(const TutorialPage& page) {
  Underground(page.art);
  Node& blast = Icon(page.art, "props/blast", {0, 0}, 460).GetNode().SetScale(0);
  Node& left = Icon(page.art, "props/bomb", {-220, 0}, 150).GetNode();
  Node& right = Icon(page.art, "props/bomb", {220, 0}, 150).GetNode();
  page.Animate([&](Script& script) {
    // The bombs meet at x 0, where the left one vanishes in 0.05 while the right one swells to
    // 1.6, so the two seem to become one. It shakes, then shrinks away as the blast grows in its
    // place.
    script.seq.Wait(0.4f)
        .Append(MoveXTo(left, 0, 0.5f).Eased(Ease::InBack))
        .Join(MoveXTo(right, 0, 0.5f).Eased(Ease::InBack))
        .Append(ScaleTo(left, 0, 0.05f))
        .Join(ScaleTo(right, 1.6f, 0.4f).Eased(Ease::OutBack))
        .Append(Shake(right, 1, 6, 20, 90, false))
        .Append(ScaleTo(right, 0, 0.1f))
        .Join(ScaleTo(blast, 1, 0.3f).Eased(Ease::OutBack))
        .Wait(0.5f)
        .Append(ScaleTo(blast, 0, 0.25f))
        .Wait(0.2f);
  });
}

}  // namespace

// The draw functions are private to this source file, so a new page can be reached only once it is
// listed here under its tutorial's name.
void AddOreTreeTutorials(TutorialBook& book) {
  using enum TutorialName;
  book.Add(OreTreeFirstIntro, {{460, DrawSprout}, {360, DrawBlessing}, {300, DrawOreToBlessing}});
  book.Add(OreTreeSelectCase, {{420, DrawCaseSizes}, {440, DrawEquippedCase}, {460, DrawTargets}});
  book.Add(OreTreeSetOre, {{540, DrawLaying}, {360, DrawTargetLinks}});
  book.Add(OreTreeFullSet, {{460, DrawFullSet}});
  book.Add(OreTreeDevoteOre, {{420, DrawDevoting}, {420, DrawLevels}, {440, DrawGrowth}});
  book.Add(OreTreeGetNewCase, {{380, DrawCaseFinds}, {480, DrawCaseSwitch}});
  book.Add(OreTreeCombineBomb, {{460, DrawBombFusion}});
}

}  // namespace game
