/*
 * Draws the pages that teach forging: choosing a case, dragging ore pieces onto its board,
 * mirroring and turning them, and reading the result. On the pages where pieces are placed, board
 * and pieces are built with the same cell size, and CaseGrid::At gives the spot a piece is moved
 * to, so the two line up. Short loops are written with page.Animate, where nodes are held by
 * reference and local values are copied, because the steps are stored and played later. Pages that
 * need more hand their labels to a component on page.root.
 */
#include <fmt/format.h>

#include "core/data/ore/ore_data.hpp"
#include "state/items/views/item_views.hpp"
#include "tutorial/pages/amulets/case_sketch.hpp"
#include "tutorial/pages/props.hpp"
#include "tutorial/pages/smith/smith_pages.hpp"
#include "tutorial/pages/smith/smith_tutorials.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

constexpr int kTin = 3;
constexpr int kAgate = 4;
constexpr int kIron = 5;
constexpr float kCell = 92;

void CostPips(Node& parent, int cost, Vec2 at) {
  gimloCostComponent& pips = BuildGimloCost(parent, 52);
  pips.GetNode().SetAnchoredPosition(at);
  pips.SetCost(cost);
}

/// An ore over the attack that it gives.
Node& OreCard(Node& parent, int oreID, Vec2 at) {
  const OreData& ore = *OreDataList::Get(oreID);
  Node& card = Tile(parent, at, {200, 240});
  kit::Picture(card, "ore", kit::Center(0, 42, 120, 120), ore.oreSprite);
  Note(card, ore.GetAtkText(), {0, -58}, 180, 44);
  return card;
}

LocString SmithText(const char* key) { return LocString("Building_Smith", key); }

/// The tray's slot for an ore as the smith shows it: its piece, the attack it gives, the ore and
/// how many are left. Over it is the piece that will be dragged out, which is returned.
Node& OreInStrip(Node& parent, int oreID, Vec2 at, int count) {
  const OreData& ore = *OreDataList::Get(oreID);
  Node& slot = kit::Slot(parent, "ore", kit::Center(at.x, at.y, 170, 200)).GetNode();
  Piece(slot, oreID, {0, 44}, 30);
  kit::Text(slot, "attack", kit::BottomBand(54, 38, 8), ore.GetAtkText(), kit::kCaption.Size(32));
  kit::Picture(slot, "icon", kit::BottomLeft(10, 12, 46, 46), ore.oreSprite);
  kit::Text(slot, "count", kit::BottomRight(12, 12, 100, 46), fmt::format("×{}", count),
            kit::kBody.Size(36).Right());
  // The piece belongs to `parent` and not to the slot, so it can be moved in the same space as the
  // finger and the grid. It has full-sized cells but is scaled to 0, and Drag brings it up to 1 as
  // it leaves the small piece beneath it.
  return Piece(parent, oreID, at + Vec2(0, 44), kCell).SetScale(0);
}

void Drag(Script& script, Image& finger, Node& piece, Vec2 to) {
  // The finger and the piece must share a parent, since both are moved to `to`. The piece's
  // position is read while the sequence is built, so it is the place the piece starts from.
  script.seq.Append(MoveTo(finger, piece.Position(), 0.4f));
  script.ChangeSprite(finger, "icons/finger_1");
  script.seq.Append(MoveTo(finger, to, 0.7f))
      .Join(MoveTo(piece, to, 0.7f))
      .Join(ScaleTo(piece, 1, 0.2f));
  // ChangeSprite adds a step to the sequence, so its place after the move lets the finger lift
  // once the piece has landed.
  script.ChangeSprite(finger, "icons/finger_0");
  script.seq.Wait(0.3f);
}

void DrawRecipe(const TutorialPage& page) {
  Chain(page, {{"items/gimlo_case", Word("Case")},
               {"ores/icon_01", Word("Ore")},
               {"items/gimlo", Word("Gimlo")}});
}

void DrawTwoCases(const TutorialPage& page) {
  Planks(page.art);
  Node& small = Tile(page.art, {-205, 0}, {380, 420});
  // The small case has 5 cells and the large one 15, shown beside costs of 1 and 3.
  const CaseGrid few(small, {".....", ".ooo.", ".oo..", "....."}, 58, {0, 55});
  Node& large = Tile(page.art, {205, 0}, {380, 420});
  const CaseGrid many(large, {".ooo.", "ooooo", "ooooo", ".oo.."}, 58, {0, 55});
  for (const auto& [card, cost] : {std::pair{&small, 1}, {&large, 3}}) {
    Note(*card, Word("Cost"), {-105, -135}, 130, 36);
    CostPips(*card, cost, {60, -135});
  }
  PulseInTurn(page, {small, large}, 1.05f);
}

void DrawPlacing(const TutorialPage& page) {
  Planks(page.art);
  const CaseGrid grid(page.art, {".ooo.", ".ooo.", ".oo.."}, kCell, {0, 105});
  // The strip reaches down to -180 - 110 = -290, the lower edge of a picture 580 high, which is
  // the height this page is added with.
  Tile(page.art, {0, -180}, {880, 220}, "ui/wood_strip");
  Node& copper = OreInStrip(page.art, kCopper, {-190, -180}, 6);
  Node& tin = OreInStrip(page.art, kTin, {0, -180}, 9);
  OreInStrip(page.art, kAgate, {190, -180}, 4);
  // The copper piece was made before the slots to its right and would pass behind them, so the
  // pieces that move are raised. The finger is added afterwards to lie over both.
  copper.MakeLastSibling();
  tin.MakeLastSibling();
  Image& finger = Finger(page.art, {-120, -120});
  page.Animate([&, grid](Script& script) {
    // At takes the column and then the row, both from 0: (2, 2) is the last filled cell of
    // ".oo..", and (3, 1) the right one of the middle row.
    Drag(script, finger, tin, grid.At(2, 2));
    Drag(script, finger, copper, grid.At(3, 1));
    script.seq.Wait(1.2f);
  });
}

void DrawFullSet(const TutorialPage& page) {
  Planks(page.art);
  const CaseGrid grid(page.art, {".ooo.", ".ooo.", ".oo.."}, kCell, {-135, 0});
  // Takes up where DrawPlacing ends, with tin and copper on the same cells, and leaves the agate
  // as the last piece to go in.
  Piece(page.art, kTin, grid.At(2, 2), kCell);
  Piece(page.art, kCopper, grid.At(3, 1), kCell);
  Node& last = Piece(page.art, kAgate, {275, 110}, kCell);
  // The smith's banner over the board, and its Forge button with the fee.
  Node& fullSet = Tile(page.art, {-135, 172}, {400, 76}, "ui/card_gold").SetScale(0);
  kit::Picture(fullSet, "left_star", kit::Left(14, 4, 48, 48), "icons/star");
  kit::Picture(fullSet, "right_star", kit::Right(14, 4, 48, 48), "icons/star");
  kit::Text(fullSet, "text", kit::Fill(66, 4, 66, 10), SmithText("Create_FullSet"),
            kit::kOutlined.Size(40));
  Node& forge = Face(page.art, {.text = SmithText("Create_Do"), .priceIcon = "items/coin"},
                     {270, -90}, {300, 130});
  // The button must have a child named "count" with a label, which holds the fee.
  forge.Find("count")->Require<Label>().SetText("1");
  Image& finger = Finger(page.art, {340, -105}, 140);
  page.Animate([&, grid](Script& script) {
    script.seq.Append(MoveTo(last, grid.At(2, 0), 0.7f));
    PopUp(script, fullSet);
    script.seq.Wait(0.8f);
    Click(script, finger, forge);
    script.seq.Wait(1.2f);
  });
}

void DrawBonusCell(const TutorialPage& page) {
  Planks(page.art);
  const CaseGrid grid(page.art, {".ooo.", ".o*o.", ".oo.."}, kCell, {-150, 0});
  Node& card = Tile(page.art, {265, -70}, {280, 170});
  Note(card, Word("Bonus"), {0, 40}, 240, 34).SetColor(kit::kWood);
  Label& enchant = EnchantName(card, "DigSpeedUp", {0, -20}, 1, 250);
  // Faint until the piece has landed; then the fade to full and the card's pulse run together.
  enchant.SetAlpha(0.3f);
  Node& piece = Piece(page.art, kCopper, {310, 110}, kCell);
  page.Animate([&, grid](Script& script) {
    script.seq.Wait(1)
        .Append(MoveTo(piece, grid.At(3, 1), 0.7f))
        .Append(FadeTo(enchant, 1, 0.2f))
        .Join(ScaleTo(card, 1.08f, 0.2f).Yoyo())
        .Wait(2);
  });
}

/// One finger carries a piece, and each tap of a second one adds the step that `turn` makes.
void DrawSecondFinger(const TutorialPage& page, Node& piece, int taps,
                      std::function<Tween(Node&)> turn) {
  Finger(page.art, piece.Position() + Vec2(0, -30)).SetSprite("icons/finger_1");
  Image& second = Finger(page.art, {240, -10});
  Caption(page.art, Word("Tap"), {255, 100}, 260, 52);
  // `taps` and `turn` are parameters, so the script keeps copies of them. `turn` is called once
  // for each tap while the sequence is built, which gives a new tween each time.
  page.Animate([&, taps, turn](Script& script) {
    for (int tap = 0; tap < taps; ++tap) {
      script.seq.Wait(0.7f);
      script.ChangeSprite(second, "icons/finger_1");
      script.seq.Append(turn(piece));
      script.ChangeSprite(second, "icons/finger_0");
    }
  });
}

void DrawMirroring(const TutorialPage& page) {
  Planks(page.art);
  // Relative turns add up: two of 180 degrees come to 360, so the piece ends as it began and the
  // loop restarts without a jump.
  DrawSecondFinger(page, Piece(page.art, kTin, {-170, 10}, 110), 2,
                   [](Node& piece) { return TurnTo(piece, {0, 180}, 0.3f).Relative(); });
}

void DrawTurning(const TutorialPage& page) {
  Planks(page.art);
  Node& chip = OreChip(page.art, kCopper, {-170, 20}, 110).GetNode();
  // Four turns of -90 degrees come to a full circle, so the number of taps and the angle have to
  // be changed together.
  DrawSecondFinger(page, chip, 4,
                   [](Node& piece) { return RotateTo(piece, -90, 0.3f).Relative(); });
}

void DrawOreAttack(const TutorialPage& page) {
  Planks(page.art);
  // This heading stands midway between the two metal cards, at (-280 - 60) / 2 = -170, and the
  // other right over the agate.
  Caption(page.art, Word("Metals"), {-170, 140}, 300);
  Caption(page.art, Word("Gems"), {250, 140}, 240);
  PulseInTurn(page, {OreCard(page.art, kCopper, {-280, -35}), OreCard(page.art, kTin, {-60, -35}),
                     OreCard(page.art, kAgate, {250, -35})});
}

void DrawAttackSum(const TutorialPage& page) {
  Planks(page.art);
  auto& loop = page.root.Add<smithDecideAtk1>();
  loop.ores = {OreCard(page.art, kTin, {-305, 0}), OreCard(page.art, kIron, {-35, 0})};
  Icon(page.art, "icons/plus", {-170, 0}, 56);
  Arrow(page.art, Direction::Right, {110, 0});
  Node& card = Tile(page.art, {280, 0}, {250, 280}, "ui/card_gold");
  Note(card, Word("DigPower"), {0, 90}, 220, 36);
  loop.guessText = Note(card, "?", {0, 5}, 200, 96);
  loop.guessText->SetColor(kit::kWood);
  // Lies in the same spot as the question mark but is transparent and scaled to 0, so at first the
  // mark alone is seen. smithDecideAtk1 is given both labels, and the note below, which starts
  // transparent too.
  loop.atkText = Note(card, {}, {0, 5}, 200, 96);
  loop.atkText->SetColor(kit::kRed).SetAlpha(0).GetNode().SetScale(0);
  loop.modelText = Note(card, Word("ForExample"), {0, -82}, 220, 32);
  loop.modelText->SetAlpha(0);
}

/// A finished gimlo on the left of a card, which is returned.
Node& ResultCard(Node& art) {
  Planks(art);
  Node& card = Tile(art, {0, 0}, {780, 330});
  Gimlo(card, kCopperBlade, {-250, 40}, 190);
  // Four of the five stars are filled. They run from -340 to -156 in steps of 46, which centres
  // them under the gimlo at -250, give or take 2.
  for (int i = 0; i < 5; ++i) {
    Icon(card, i < 4 ? "icons/star" : "icons/star_empty", {-340 + 46.0f * i, -100}, 48);
  }
  return card;
}

void DrawPowerAndCost(const TutorialPage& page) {
  Node& card = ResultCard(page.art);
  // A group joins the words and their value, so that the pair pulses as one.
  Node& power = Group(card, {130, 65});
  Note(power, Word("DigPower"), {-100, 0}, 230);
  Note(power, "24", {130, 0}, 180, 72);
  Node& cost = Group(card, {130, -55});
  Note(cost, Word("Cost"), {-100, 0}, 230);
  CostPips(cost, 1, {130, 0});
  PulseInTurn(page, {power, cost});
}

void DrawEnchantLine(const TutorialPage& page) {
  Node& card = ResultCard(page.art);
  Note(card, Word("Enchants"), {130, 75}, 420).SetColor(kit::kWood);
  Icon(card, "enchants/dig_speed_up", {-20, -30}, 110);
  auto& loop = page.root.Add<gimloStatsDisplay1>();
  // The label starts empty, and the component gets it together with the enchant's data.
  loop.enchantText = Note(card, {}, {195, -30}, 300, 52);
  loop.enchantData = EnchantNamed("DigSpeedUp");
}

}  // namespace

void AddForgingTutorials(TutorialBook& book) {
  book.Add(TutorialName::GimloSmithSelectGimloCase, {{300, DrawRecipe}, {480, DrawTwoCases}});
  book.Add(TutorialName::GimloSmithSetOre, {{580, DrawPlacing}, {420, DrawFullSet}});
  book.Add(TutorialName::GimloSmithEnchantedGimloCaseNew, {{400, DrawBonusCell}});
  book.Add(TutorialName::SetOreReverseTap, {{420, DrawMirroring}});
  book.Add(TutorialName::SetOreRotateTap, {{420, DrawTurning}});
  book.Add(TutorialName::SmithDecideAtk, {{380, DrawOreAttack}, {360, DrawAttackSum}});
  book.Add(TutorialName::GimloStatsDisplay, {{400, DrawPowerAndCost}, {400, DrawEnchantLine}});
}

}  // namespace game
