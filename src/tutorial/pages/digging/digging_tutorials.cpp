/*
 * Draws the pages on holding an arrow, energy, the bag and critical hits, and enters them in the
 * book. Some functions script their motion in a function passed to page.Animate; others fill the
 * public fields of bag0, bag1, criticalHit0 or useBattery1Gimlo and leave the motion to them.
 * Those components rely on starting positions and scales that are set here. DrawOverfullBag also
 * takes its limit and the place of its items from bag1's constants, so picture and animation
 * change together.
 */
#include "tutorial/pages/digging/digging_tutorials.hpp"

#include "state/items/views/item_views.hpp"
#include "tutorial/pages/digging/digging_pages.hpp"
#include "tutorial/pages/parts/use_battery_gimlo.hpp"
#include "tutorial/pages/props.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

constexpr Vec2 kBagPlateSize{352, 128};

void DrawHolding(const TutorialPage& page) {
  constexpr int kStart = 7;
  Underground(page.art);
  const Ground ground(page.art, {"#%##1###%", "###1###..", "%####%###", "#########"}, 112, {0, 40});
  // Row 1 is the second line of the map, counted from the top, unlike the cells of a CaseSketch.
  // The digger starts on the first of its two dots, at column 7.
  Node& digger = Digger(page.art, Direction::Left, ground.At(kStart, 1), 112);
  // The whole arrow pad, at a scale of the field's.
  constexpr float kScale = 0.55f;
  constexpr Vec2 kPadAt{30, -100};
  const auto pad = [&](Direction direction) -> Node& {
    // The pads lie 204 * 0.55 = 112.2 to either side of the middle and 160 * 0.55 = 88 above and
    // below it.
    const Vec2 at = kPadAt + DirectionExt::ToV2(direction) * Vec2(204, 160) * kScale;
    return Pad(page.art, direction, at, 200 * kScale).SetAlpha(0.7f).GetNode();
  };
  for (const Direction direction : {Direction::Up, Direction::Right, Direction::Down}) {
    pad(direction);
  }
  // Made apart from the other three because the finger is placed by this pad and the script
  // presses it.
  Node& left = pad(Direction::Left);
  Node& hold = Caption(page.art, Word("Hold"), {-270, -100}, 200, 52).GetNode().SetScale(0);
  Image& finger = Finger(page.art, left.Position() + Vec2(20, 10), 150);

  // The ground is a local object, so the script gets its own copy; the other captures that it uses
  // are nodes of the page.
  page.Animate([&, ground](Script& script) {
    Press(script, finger, left);
    PopUp(script, hold);
    // Digs columns 6 down to 2 and leaves two blocks standing. The press comes before the loop and
    // the lift after it, so one held finger carries the digger through five blocks.
    for (int column = kStart - 1; column > 1; --column) {
      Strike(script, digger, {-18, 0}, ground.Block(column, 1));
      // The block must be gone before the digger moves into its place, so the move is appended and
      // not joined.
      script.seq.Append(ScaleTo(ground.Block(column, 1), 0, 0.1f))
          .Append(MoveTo(digger, ground.At(column, 1), 0.2f).Linear());
    }
    Lift(script, finger, left);
    script.seq.Wait(1);
  });
}

void DrawBatteryChange(const TutorialPage& page) {
  Chain(page, {{"items/battery_full", Word("Full")},
               {"items/battery_empty", Word("Empty")},
               {"items/bag", Word("TakesSlot")}});
}

void DrawCosts(const TutorialPage& page) {
  Underground(page.art);
  for (const auto& [cost, x] : {std::pair{1, -210.0f}, {5, 210.0f}}) {
    // Both halves are drawn in the space of their own group, so the same positions serve left and
    // right.
    Node& side = Group(page.art, {x, 0});
    Node& card = Tile(side, {0, 165}, {360, 100});
    Note(card, Word("Cost"), {-105, 4}, 130, 36);
    gimloCostComponent& pips = BuildGimloCost(card, 52);
    pips.GetNode().SetAnchoredPosition({60, 4});
    pips.SetCost(cost);
    Icon(side, "blocks/normal_00", {-40, -150}, 160);
    Digger(side, Direction::Down, {-40, 10}, 160);

    auto& drain = side.Add<useBattery1Gimlo>();
    // The drain gets the same cost as the pips above, so the card and the gauge tell the same
    // story.
    drain.costValue = cost;
    drain.fillBarTM = EnergyGauge(side, {85, 10});
    drain.energyText = Caption(side, {}, {85, -110}, 100, 48);
  }
}

void DrawEnergyOrbs(const TutorialPage& page) {
  Underground(page.art);
  Digger(page.art, Direction::Left, {150, 0}, 180);
  // The gauge starts a quarter full and each of the three orbs adds 0.25, which ends at exactly 1.
  // A different number of orbs needs a different start or step.
  Node& fill = EnergyGauge(page.art, {290, 0}).SetScale({1, 0.25f});
  Nodes orbs;
  for (Vec2 at : {Vec2(-90, 50), Vec2(-200, -50), Vec2(-310, 40)}) {
    orbs.emplace_back(Icon(page.art, "items/energy_orb", at, 110).GetNode());
  }
  page.Animate([&fill, orbs](Script& script) {
    script.seq.Wait(0.6f);
    for (const Ref<Node>& orb : orbs) {
      FlyInto(script, *orb, {150, 0});
      script.seq.Append(ScaleYTo(fill, 0.25f, 0.25f).Relative()).Wait(0.2f);
    }
    script.seq.Wait(1);
  });
}

void DrawFillingBag(const TutorialPage& page) {
  constexpr Vec2 kFound{-250, 40};
  Underground(page.art);
  const Ground ground(page.art, {"#1#T##1"}, 128, {0, -135});
  Digger(page.art, Direction::Left, {0, -7}, 128);
  auto& loop = page.root.Add<bag0>();
  loop.bagRTM = Icon(page.art, "items/bag", {250, 25}, 210).GetNode();
  int index = 0;
  for (const char* item : {"ores/icon_01", "blocks/box_brown_0", "items/battery_empty"}) {
    // The items lie in one place at scale 0, as bag0 plots a single path from the first of them
    // and grows each before it flies. The array holds three and is filled without a check, so this
    // list must not be longer.
    loop.itemRTMs[index++] = Icon(page.art, item, kFound, 150).GetNode().SetScale(0);
  }
}

/// The bag's plate as the field's corner shows it, with its gauge full. Returns the count.
Label& BagPlate(Node& parent, Vec2 at, int limit) {
  Node& plate = Tile(parent, at, kBagPlateSize, "ui/plate_dark");
  kit::Picture(plate, "icon", kit::Left(14, 0, 92, 92), "items/bag");
  // The count is left empty here; bag1 writes the number when it resets and after each item.
  Label& count =
      kit::Text(plate, "count", kit::Left(104, 2, 96, 90), {}, kit::kOutlined.Size(64).Right());
  kit::Text(plate, "slash", kit::Left(200, -6, 26, 70), "/", kit::kOutlined.Size(40));
  kit::Text(plate, "max", kit::Left(226, -6, 66, 70), std::to_string(limit),
            kit::kOutlined.Size(42).Left());
  Node& trough =
      kit::Plate(plate, "gauge", kit::Right(20, 0, 32, 92), "ui/rounded_small", kit::kDarkness)
          .GetNode();
  kit::Plate(trough, "fill", kit::Fill(4), "ui/rounded_small", kit::kGold);
  return count;
}

void DrawOverfullBag(const TutorialPage& page) {
  // Two more than the starting count, so the second of three items fills the bag to 10 and the
  // third makes it 11.
  constexpr int kLimit = bag1::countDefault + 2;
  constexpr Vec2 kPlateAt{-190, -175};
  Underground(page.art);
  // The items drop into the plate's bag.
  const float bagX = kPlateAt.x - kBagPlateSize.x / 2 + 60;
  // Shifted so that kBagY in this group is the height of the plate: -175 + 170 = -5, and -5 - 170
  // is -175 again.
  Node& drop = Group(page.art, {bagX, kPlateAt.y - bag1::kBagY});
  auto& loop = page.root.Add<bag1>();
  int index = 0;
  for (const char* item : {"ores/icon_01", "ores/icon_02", "ores/icon_03"}) {
    // Starts 190 above the point at which bag1 lets the item vanish.
    loop.itemsRect[index++] = Icon(drop, item, {0, 190 + bag1::kBagY}, 120).GetNode().SetScale(0);
  }
  loop.countText = BagPlate(page.art, kPlateAt, kLimit);

  Icon(page.art, "blocks/normal_00", {220, -120}, 200);
  loop.gimloImage = BladeOf(Digger(page.art, Direction::Down, {220, 100}, 200));
}

void DrawCriticalHits(const TutorialPage& page) {
  Underground(page.art);
  Icon(page.art, "blocks/normal_05", {-140, -115}, 190);
  auto& loop = page.root.Add<criticalHit0>();
  loop.gimloImage = BladeOf(Digger(page.art, Direction::Down, {-140, 95}, 190));
  // The labels move within this group, so TextAnim's random start of up to 40 sideways and 50
  // upwards is measured from here.
  Node& numbers = Group(page.art, {150, -70});
  loop.damageText = Caption(numbers, {}, {}, 200, 76);
  loop.damageCriText = Caption(numbers, {}, {}, 240, 110);
  loop.damageCriText->SetColor(kit::kGold);
  loop.criticalFlash = Icon(page.art, "fx/hit", {-140, -30}, 250);
  // The flash stays invisible until TextAnim raises its alpha for a critical number and fades it
  // out again.
  loop.criticalFlash->SetColor(Color::Hex(0xffe680)).SetAlpha(0);
}

}  // namespace

void AddDiggingTutorials(TutorialBook& book) {
  book.Add(TutorialName::LontPressMove, {{520, DrawHolding}});
  book.Add(TutorialName::UseEnergy,
           {{300, DrawBatteryChange}, {480, DrawCosts}, {320, DrawEnergyOrbs}});
  book.Add(TutorialName::Bag, {{400, DrawFillingBag}, {500, DrawOverfullBag}});
  book.Add(TutorialName::CriticalHit, {{460, DrawCriticalHits}});
}

}  // namespace game
