/*
 * Draws the pages on haniwa companions, their parts, stats and catalog cards, and registers them
 * by tutorial name. One head and one body stand for all haniwa, and the stats shown are read from
 * their data, so the pages follow changes in the tables. Moving pages either script themselves
 * through `Animate` or `PulseInTurn`, or add a loop component to the root and assign the labels it
 * works on. Helpers such as `HaniwaCard` and `DrawCatalogCard` return the nodes that a page goes
 * on to decorate or animate.
 */
#include "tutorial/pages/haniwa/haniwa_tutorials.hpp"

#include <fmt/format.h>

#include "core/kit/controls.hpp"
#include "tutorial/pages/haniwa/haniwa_pages.hpp"
#include "tutorial/pages/props.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;
using Stat = HaniwaDataBase::HaniwaStatsType;

// The haniwa that stands for them all. Its head's stat is a percentage.
constexpr int kHead = 1;
constexpr int kBody = 0;

// The result is dereferenced without a check, so `kHead` must be an entry of the list.
const HaniwaHeadData& Head() { return *HaniwaHeadDataList::Get(kHead); }

void DrawCompanions(const TutorialPage& page) {
  Sky(page.art, true);
  Icon(page.art, "buildings/haniwa", {-270, 50}, 280);
  // Seven blocks at a pitch of 128 reach from -384 to 384. Each is a plain block with the sand
  // picture at the same spot.
  for (int column = -3; column <= 3; ++column) {
    Icon(page.art, "blocks/normal_25", {column * 128, -154});
    Icon(page.art, "blocks/sand", {column * 128, -154});
  }
  Digger(page.art, Direction::Left, {40, -10}, 160);
  Node& pet = Haniwa(page.art, kHead, kBody, {230, -5}, 170);
  page.Animate([&](Script& script) {
    // The hop is relative, so the pet comes back to its starting height whatever that is.
    script.seq.Append(MoveYTo(pet, 36, 0.2f).Relative().Yoyo(4)).Wait(0.8f);
  });
}

/// The haniwa on the left of a card, which is returned.
Node& HaniwaCard(Node& art) {
  Planks(art);
  Node& card = Tile(art, {0, 0}, {780, 340});
  Haniwa(card, kHead, kBody, {-255, 4}, 260);
  return card;
}

void DrawTwoParts(const TutorialPage& page) {
  Node& card = HaniwaCard(page.art);
  // Both notes of a row go into one group, which is returned so that the title and the stat pulse
  // as one.
  const auto row = [&](LocString part, Stat stat, float y) -> Node& {
    Node& group = Group(card, {130, y});
    Note(group, std::move(part), {0, 34}, 400, 34).SetColor(kit::kWood);
    Note(group, StatName(stat), {0, -20}, 440, 48);
    return group;
  };
  PulseInTurn(page, {row(Word("Head"), Head().statsType, 78),
                     row(Word("Body"), HaniwaBodyDataList::Get(kBody)->statsType, -68)});
}

void DrawLevels(const TutorialPage& page) {
  Node& card = HaniwaCard(page.art);
  auto& loop = page.root.Add<haniwaParts1>();
  // The loop reads the stat through this pointer each time it updates its texts, so it must be set
  // before the loop starts.
  loop.headData = &Head();
  Note(card, Word("Lv"), {50, 80}, 110, 52);
  // This label and `statsText` start empty and are written by the loop, beginning with level 5.
  loop.lvValueText = Note(card, {}, {180, 86}, 140, 80);
  Note(card, StatName(Head().statsType), {120, -10}, 440, 44);
  loop.statsText = Note(card, {}, {120, -90}, 260, 68);
  loop.statsText->SetColor(kit::kGreenDark);
}

void DrawBonusEnchant(const TutorialPage& page) {
  Node& card = HaniwaCard(page.art);
  Note(card, Word("Enchant"), {130, 75}, 420).SetColor(kit::kWood);
  // The icon and the name share a group so that they pulse together.
  Node& enchant = Group(card, {130, -30});
  Icon(enchant, "enchants/dig_power_up", {-120, 0}, 110);
  EnchantName(enchant, "DigPowerUp", {60, 0}, 1, 220);
  PulseInTurn(page, {enchant});
}

// Makes a page that likens a stat to an enchant. The lambda copies the string views but not their
// characters, so callers must pass strings that last, such as literals.
PagePlan StatLikeEnchant(Stat stat, std::string_view icon, std::string_view enchant) {
  return {430, [=](const TutorialPage& page) {
            // `haniwaStatsCommon` finds its labels by index, so the order of these three is fixed:
            // the stat's label is child 0, the icon child 1 and the likeness child 2. Anything
            // added to the art before them would shift the indices.
            Note(page.art, {}, {0, 150}, 700, 56);
            Icon(page.art, icon, {0, 25}, 150);
            kit::Text(page.art, "likeness", kit::Center(0, -130, 780, 130));
            // This goes on the art and not on the root, because it looks for the labels among its
            // own node's children.
            auto& names = page.art.Add<haniwaStatsCommon>();
            names.haniwaStatsType = stat;
            names.enchantData = EnchantNamed(enchant);
          }};
}

void DrawSight(const TutorialPage& page) {
  // The view starts enlarged 1.7 times and shrinks to 1, so more of the ground comes into sight
  // around the hero. The caption is placed on the art outside the view and keeps its size.
  Node& view = Group(page.art).SetScale(1.7f);
  // The dots in column 4 leave an open shaft from the top row down to the hero in row 2.
  const Ground ground(view, {"#%#1.##%#", "1###.#2##", "##%#.###1", "#2###%###", "%##1###%#"}, 100);
  Digger(view, Direction::Down, ground.At(4, 2), 100);
  Caption(Tile(page.art, {0, 175}, {340, 90}, "ui/pill"), StatName(Stat::Sight), {}, 300, 48);
  page.Animate(
      [&](Script& script) { script.seq.Wait(0.6f).Append(ScaleTo(view, 1, 1.2f)).Wait(2); });
}

/// A likeness of a part's card in the catalog.
struct CatalogCard {
  // The references point to nodes in the page's tree, so they stay valid after the struct itself
  // is gone.
  Node& part;
  Label& stat;
  Label& start;
  Label& growth;
};

// Each catalog page draws the whole card anew and picks from the result the one piece it wants to
// stress. `y` lets the slider page move the card up to make room below.
CatalogCard DrawCatalogCard(Node& art, float y = 0) {
  Planks(art);
  Node& card = Tile(art, {0, y}, {800, 300});
  Node& part =
      kit::Picture(card, "part", kit::Center(-285, 4, 190, 190), Head().iconSprite).GetNode();
  Note(card,
       LocString("TopMenu_Catalog", "HaniwaNameHead").With("Value", Head().GetLocString_Name()),
       {100, 90}, 500, 48);
  Label& growth =
      Note(card, Word("Growth").With("Level", Head().lvPerPlusStatsValue), {100, -80}, 450, 38);
  growth.SetColor(kit::kWood);
  return {part, Note(card, StatName(Head().statsType), {20, 0}, 300, 44),
          Note(card, fmt::format("+{}%", Head().statsValueStart), {270, 0}, 140, 52), growth};
}

// Sets the label before the loop builds its sequence, which reads the label's scale at its start.
void Focus(haniwaDicCommon& loop, Label& text) {
  text.SetColor(kit::kRed);
  loop.focusText = text;
}

void DrawCardStat(const TutorialPage& page) {
  Focus(page.root.Add<haniwaDicCommon>(), DrawCatalogCard(page.art).stat);
}

void DrawCardPart(const TutorialPage& page) {
  Node& part = DrawCatalogCard(page.art).part;
  // The corners are a child of the part, so they swell along with it.
  Tile(part, {}, {206, 206}, "ui/focus_corners").Require<Image>().SetColor(kit::kRed);
  page.root.Add<haniwaDic1>().hatRTM = part;
}

void DrawCardStart(const TutorialPage& page) {
  Focus(page.root.Add<haniwaDicCommon>(), DrawCatalogCard(page.art).start);
}

void DrawCardGrowth(const TutorialPage& page) {
  Focus(page.root.Add<haniwaDicCommon>(), DrawCatalogCard(page.art).growth);
}

void DrawLevelSlider(const TutorialPage& page) {
  constexpr int kMostFused = 20;
  DrawCatalogCard(page.art, 150);
  Node& card = Tile(page.art, {0, -160}, {800, 290});
  auto& loop = page.root.Add<haniwaDic4>();
  Note(card, Word("Lv"), {-310, 62}, 90, 48);
  loop.lvText = Note(card, {}, {-205, 66}, 120, 72);
  loop.plusLvText = Note(card, {}, {-80, 62}, 120, 48);
  loop.plusLvText->SetColor(kit::kGreenDark);
  Arrow(card, Direction::Right, {40, 64}, 56);
  Label& total = Note(card, {}, {230, 66}, 240, 72);
  Focus(loop, total);

  // Both captures refer to objects in the page's tree, so the copy of this function held by the
  // slider can go on using them. A value of 12.6 rounds to level 13, which shows "+8" and the
  // head's stat at level 13.
  const auto show = [&loop, &total](float value) {
    const int lv = RoundToInt(value);
    loop.SetLvText(lv);
    total.SetText(fmt::format("+{}%", Head().GetStatsValue(lv)));
  };
  constexpr int kBaseLv = haniwaDic4::kBaseLv;
  // The slider runs from level 5 to 25, which is the base level plus up to 20 from fusion.
  kit::ValueSlider(card, "level", kit::Center(0, -60, 660, 110), kBaseLv, kBaseLv + kMostFused)
      .changed.Subscribe(show);
  // Fills the empty texts for the slider's starting level, before the player has moved it.
  show(kBaseLv);
}

}  // namespace

void AddHaniwaTutorials(TutorialBook& book) {
  book.Add(TutorialName::Haniwa, {{420, DrawCompanions}});
  book.Add(TutorialName::HaniwaParts, {{410, DrawTwoParts}, {410, DrawLevels}});
  book.Add(TutorialName::HaniwaEncha, {{410, DrawBonusEnchant}});
  book.Add(TutorialName::HaniwaStatsTime, {StatLikeEnchant(Stat::Time, "enchants/timer", "Timer")});
  book.Add(TutorialName::HaniwaStatsLuck, {StatLikeEnchant(Stat::Luck, "enchants/lucky", "Lucky")});
  book.Add(TutorialName::HaniwaStatsSight, {{480, DrawSight}});
  // The first four pages stress one piece each of the same card. The last is taller because it
  // holds the card and the slider's panel.
  book.Add(TutorialName::HaniwaDic, {{360, DrawCardStat},
                                     {360, DrawCardPart},
                                     {360, DrawCardStart},
                                     {360, DrawCardGrowth},
                                     {660, DrawLevelSlider}});
}

}  // namespace game
