/*
 * Draws the four pages on fusing haniwa and changing their enchants, and registers them as two
 * tutorials. Three of them add a loop component to the page's root and assign its references while
 * drawing, and the paying page scripts its own motion. The loops send materials to the origin of
 * their parent, so each material's parent sits exactly where the haniwa that takes it stands.
 */
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_group_data.hpp"
#include "tutorial/pages/haniwa/growth_pages.hpp"
#include "tutorial/pages/haniwa/haniwa_tutorials.hpp"
#include "tutorial/pages/props.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

void DrawFusion(const TutorialPage& page) {
  constexpr Vec2 kTargetAt{-130, 110};
  Planks(page.art);
  auto& loop = page.root.Add<haniwaFusion0>();
  Node& card = Tile(page.art, {0, kTargetAt.y}, {560, 270});
  loop.haniwaTM = Haniwa(page.art, 1, 0, kTargetAt + Vec2(0, 4));
  // The level as a haniwa's card shows it: a small "Lv", the number, and what fusion added.
  Note(card, Word("Lv"), {20, 4}, 80, 40).SetColor(kit::kWood);
  Note(card, "5", {90, 10}, 80, 80);
  // The text starts empty because the loop writes the count into it.
  loop.plusText = Note(card, {}, {190, 4}, 140, 52);
  loop.plusText->SetColor(kit::kGreenDark);
  // The wells have a group of their own because the loop makes every child of `matParent` fly and
  // shrink.
  Node& wells = Group(page.art);
  loop.matParent = Group(page.art, kTargetAt);
  for (int i = 0; i < 3; ++i) {
    Tile(wells, {220 * (i - 1), -145}, {200, 220}, "ui/slot_empty");
    // The outer two materials have the target's head with bodies 1 and 7, and the middle one has
    // head 6 with body 0.
    const bool sameHead = i != 1;
    // Positions are relative to `matParent`, so its own offset is taken off. The first material,
    // meant for (-220, -145) on the page, gets (-90, -255).
    Haniwa(*loop.matParent, sameHead ? 1 : 6, sameHead ? 3 * i + 1 : 0,
           Vec2(220 * (i - 1), -145) - kTargetAt, 190);
  }
}

void DrawMatchingFusion(const TutorialPage& page) {
  Planks(page.art);
  auto& loop = page.root.Add<haniwaFusion1>();
  for (size_t i = 0; i < loop.mats.size(); ++i) {
    // The upper card takes a material with another head and shows +1. The lower one takes an exact
    // twin of the target and shows +3.
    const bool twin = i == 1;
    Node& card = Tile(page.art, {0, twin ? -130 : 130}, {780, 245});
    // Haniwa and material share this group. The material starts 340 to the right and ends on the
    // haniwa when it moves to the origin.
    Node& target = Group(card, {-110, 4});
    loop.haniwas[i] = Haniwa(target, 1, 0, {}, 190);
    Arrow(card, Direction::Left, {60, 4});
    loop.mats[i] = Haniwa(target, twin ? 1 : 8, 0, {340, 0}, 190);
    loop.plusTexts[i] = Note(card, twin ? "+3" : "+1", {-285, 4}, 150, 84);
    // Hidden by both alpha and scale, since the loop brings both up to 1.
    loop.plusTexts[i]
        ->SetColor(twin ? kit::kRed : kit::kGreenDark)
        .SetAlpha(0)
        .GetNode()
        .SetScale(0);
  }
}

/// The haniwa's card over the Coin Smith's button, which is held to pay ruin coins.
void DrawPaying(const TutorialPage& page) {
  Planks(page.art);
  Node& card = Tile(page.art, {0, 100}, {640, 200});
  Haniwa(card, 1, 0, {-200, 0}, 170);
  Node& before = EnchantName(card, "DigPowerUp", {90, 0}, 2, 320).GetNode();
  // The new enchant waits at scale 0 in the very place of the old one, which shrinks away before
  // this one pops up.
  Node& after = EnchantName(card, "OreCrusher", {90, 0}, 2, 320).GetNode().SetScale(0);
  const LocString price =
      LocString("Common", "AnyValue").With("Value", "<sprite name=items/ruin_coin>20");
  Node& button = HoldFace(page.art, {.text = price, .icon = "icons/reroll"}, {0, -70}, {340, 130});
  Image& finger = Finger(page.art, {110, -80}, 130);
  page.Animate([&](Script& script) {
    script.seq.Wait(0.8f);
    // The button stays pressed through the whole change and is let go only by `Lift`.
    Press(script, finger, button);
    script.seq.Wait(0.6f).Append(ScaleTo(before, 0, 0.2f));
    PopUp(script, after);
    Lift(script, finger, button);
    script.seq.Wait(2);
  });
}

void DrawRoulette(const TutorialPage& page) {
  Planks(page.art);
  Node& card = Tile(page.art, {0, 0}, {800, 440});
  Haniwa(card, 1, 0, {-250, 50}, 220);
  const EnchantData& enchant = *EnchantNamed("MoveSpeedUp");
  EnchantName(card, enchant.DataLabel, {-250, -115});

  auto& loop = page.root.Add<hanwiaEnchaChange1>();
  loop.arrowImg = Arrow(card, Direction::Right, {-70, 0}, 80);
  loop.arrowImg->SetAlpha(0);
  // The first of the enchant's ore groups is used, so the enchant must belong to at least one.
  const OreGroupData& group = *enchant.ParentOreGroups().front();
  loop.groupText =
      Note(card, Word("GroupOf").With("Name", group.GetLocString_Name()), {180, 155}, 380, 44);
  loop.groupText->SetColor(kit::kWood).GetNode().SetScale(0);
  // The loop takes the first four children of this group as its labels, so nothing but candidates
  // may be added here, and the ore group has to supply at least four of them.
  loop.enchaTextParent = Group(card, {180, 0});
  float y = 70;
  for (const EnchantData* candidate : group.enchantDatas) {
    // The haniwa's present enchant is left out of the candidates. The others go down in steps of
    // 72, at 70, -2, -74 and -146.
    if (candidate == &enchant) continue;
    EnchantName(*loop.enchaTextParent, candidate->DataLabel, {0, y}, 1, 320).GetNode().SetScale(0);
    y -= 72;
  }
}

}  // namespace

void AddHaniwaSmithTutorials(TutorialBook& book) {
  book.Add(TutorialName::HaniwaFusion, {{540, DrawFusion}, {560, DrawMatchingFusion}});
  book.Add(TutorialName::HaniwaEnchaChange, {{420, DrawPaying}, {500, DrawRoulette}});
}

}  // namespace game
