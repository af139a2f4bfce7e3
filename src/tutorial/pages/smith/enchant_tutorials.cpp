/*
 * Draws the pages on enchanting a gimlo, on ore groups and on the smith's level, and
 * AddEnchantTutorials puts them in the book with their heights. Where a page shows game data, the
 * drawing function often leaves labels or images empty and passes them, with the data, to a
 * component on page.root. Ores are looked up by id and enchants by label, so their names and icons
 * come from the data and not from this code.
 */
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "tutorial/pages/parts/table_parts.hpp"
#include "tutorial/pages/props.hpp"
#include "tutorial/pages/smith/enchant_pages.hpp"
#include "tutorial/pages/smith/smith_pages.hpp"
#include "tutorial/pages/smith/smith_tutorials.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

// Ids in OreDataList. DrawMelting counts up from this one, so it needs ids 1 to 4 to exist.
constexpr int kCopperOre = 1;
constexpr int kAmber = 2;

/// An enchant's icon and name, to stand in a list on paper.
Node& EnchantRow(Node& parent, std::string_view label, Vec2 at) {
  Node& row = Group(parent, at);
  kit::Picture(row, "icon", kit::Center(-160, 0, 72, 72), EnchantNamed(label)->iconSprite);
  EnchantName(row, label, {50, 0}, 1, 320).SetAlign(TextAlign::Left);
  return row;
}

void DrawEnchantedGimlo(const TutorialPage& page) {
  Planks(page.art);
  Node& card = Tile(page.art, {0, 0}, {780, 350});
  Gimlo(card, kJadeBlade, {-240, 40}, 200);
  page.root.Add<gimloSmithEnchant0>().enchaMaxCountText = Note(card, {}, {-235, -105}, 280, 36);
  PulseInTurn(
      page, {EnchantRow(card, "DigPowerUp", {140, 100}), EnchantRow(card, "MoveSpeedUp", {140, 5}),
             EnchantRow(card, "LightAreaUp", {140, -90})});
}

void DrawEnchantLink(const TutorialPage& page) {
  Planks(page.art);
  auto& answer = page.root.Add<gimloSmithEnchant1>();
  answer.enchantSlotImg = kit::Panel(page.art, "link", kit::Center(-190, 50, 380, 130), "ui/card");
  EnchantName(answer.enchantSlotImg->GetNode(), "DigPowerUp", {0, 6});
  Arrow(page.art, Direction::Right, {80, 50});
  Icon(page.art, "icons/book", {260, 60}, 190);
  Image& finger = Finger(page.art, {-90, 40}, 140);
  // Hidden until the player presses the link itself, which gimloSmithEnchant1 listens for. The
  // scripted tap below has no action and just shows where to press.
  answer.notNowOb = Caption(page.art, Word("NotNow"), {0, -130}, 800).GetNode().SetActive(false);
  page.Animate([&](Script& script) { script.Tap(finger); });
}

void DrawMelting(const TutorialPage& page) {
  constexpr Vec2 kCaseAt{-200, 0};
  Planks(page.art);
  auto& loop = page.root.Add<gimloSmithEnchant2>();
  loop.gimloCaseRTM = Icon(page.art, "items/gimlo_case", kCaseAt, 190).GetNode();
  // Both groups have their origin on the case, so a move to {} in the component's loop brings an
  // ore into it. The first ore, at (-140, 140) in its group, is at (-340, 140) on the page.
  loop.oreParent = Group(page.art, kCaseAt);
  loop.enchaParticleParent = Group(page.art, kCaseAt);
  int oreID = kCopperOre;
  for (Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const OreData& ore = *OreDataList::Get(oreID++);
    const Vec2 at = corner * 140.0f;
    kit::Picture(*loop.oreParent, "ore", kit::Center(at.x, at.y, 110, 110), ore.oreSprite);
    // The enchant is the first of the ore's group, so that group's list must not be empty. The
    // entry carries the same sprite as the picture, because the component finds it by sprite.
    loop.oreEnchantDatas.push_back({ore.oreSprite, ore.oreGroup->enchantDatas.front()});
    // Scaled to 0 to stay unseen until the component's spark sequence runs.
    Icon(*loop.enchaParticleParent, "fx/twinkle", corner * 60.0f)
        .SetColor(kit::kGold)
        .GetNode()
        .SetScale(0);
  }
  Node& card = Tile(page.art, {220, 0}, {350, 380});
  Note(card, Word("Enchants"), {0, 140}, 310, 34).SetColor(kit::kWood);
  // Aligned to the top, since the component adds one line at a time and the list grows downwards.
  loop.enchantText =
      kit::Text(card, "enchants", kit::Fill(20, 90, 20, 20), {}, kit::kBody.Align(TextAlign::Top));
}

void DrawOreGroups(const TutorialPage& page) {
  Planks(page.art);
  auto& groups = page.root.Add<enchantGroup0>();
  groups.oreDatas = {OreDataList::Get(kCopperOre), OreDataList::Get(kAmber)};
  Nodes cards;
  for (size_t i = 0; i < groups.oreDatas.size(); ++i) {
    Node& card = Tile(page.art, {i == 0 ? -190 : 190, 0}, {320, 330});
    // The picture gets no sprite here and the group label no text; enchantGroup0 fills both on its
    // first frame from oreDatas, by the same index.
    groups.oreImgs[i] = kit::Picture(card, "ore", kit::Center(0, 70, 150, 150));
    Note(card, Word("Group"), {0, -35}, 260, 34).SetColor(kit::kWood);
    groups.groupTexts[i] = Note(card, {}, {0, -95}, 280, 52);
    cards.emplace_back(card);
  }
  PulseInTurn(page, cards, 1.06f);
}

void DrawGroupEnchants(const TutorialPage& page) {
  constexpr float kPitch = 84;
  Planks(page.art);
  page.root.Add<enchantGroup1>();
  const OreData& ore = *OreDataList::Get(kCopperOre);
  kit::Picture(page.art, "ore", kit::Center(-300, 40, 160, 160), ore.oreSprite);
  Caption(page.art, ore.oreGroup->GetLocString_Name(), {-300, -80}, 220, 52);
  Arrow(page.art, Direction::Right, {-140, 0});

  const auto& enchants = ore.oreGroup->enchantDatas;
  // The card grows with the list. Three enchants make it 84 * 3 + 50 = 302 high, with rows at 88,
  // 4 and -80. The page's height of 450 has room for four, at 386, but not for five, at 470.
  Node& card = Tile(page.art, {155, 0}, {480, kPitch * enchants.size() + 50});
  float y = kPitch * (enchants.size() - 1) / 2 + 4;
  Nodes rows;
  for (const EnchantData* enchant : enchants) {
    rows.emplace_back(EnchantRow(card, enchant->DataLabel, {0, y}));
    y -= kPitch;
  }
  PulseInTurn(page, rows, 1.08f);
}

void DrawEnchantLevels(const TutorialPage& page) {
  Planks(page.art);
  auto& levels = page.root.Add<enchantGroup2>();
  levels.enchantData = EnchantNamed("OreCrusher");
  Nodes cards;
  // The upper card stands for level 1 and the gold one below it for level 2, as enchantGroup2
  // takes the level to be the index plus one.
  for (size_t i = 0; i < levels.enchantTexts.size(); ++i) {
    Node& card =
        Tile(page.art, {0, i == 0 ? 100 : -100}, {700, 180}, i == 0 ? "ui/card" : "ui/card_gold");
    kit::Picture(card, "icon", kit::Left(40, 4, 120, 120), levels.enchantData->iconSprite);
    levels.enchantTexts[i] =
        kit::Text(card, "enchant", kit::Fill(190, 10, 20, 18), {}, kit::kBody.Left());
    cards.emplace_back(card);
  }
  PulseInTurn(page, cards, 1.05f);
}

/// The smith's level card: the flame, the level out of its most and a pip for each forging.
void DrawSmithLevel(const TutorialPage& page) {
  Planks(page.art);
  Node& card = Tile(page.art, {0, 0}, {640, 300});
  Icon(card, "items/smith_fire", {-220, 42}, 140);
  kit::Text(card, "caption", kit::TopLeft(170, 26, 360, 48), LocString("Building_Smith", "Level"),
            kit::kCaption.Left());
  auto& loop = page.root.Add<smithLv0>();
  loop.lvText =
      kit::Text(card, "level", kit::TopLeft(170, 70, 360, 110), {}, kit::kHeading.Size(96).Left());
  // Two boxes in the same place hold the pips, so that `fills`, which smithLv0 is given, has no
  // children but the gained ones. The scale of 0 is set on the box around a fill, which leaves the
  // trough visible.
  Node& troughs = kit::Box(card, "exp", kit::BottomLeft(36, 34, 568, 46));
  Node& fills = kit::Box(card, "gained", kit::BottomLeft(36, 34, 568, 46));
  for (int i = 0; i < smithLv0::kPips; ++i) {
    const kit::Place step = kit::Column(i, smithLv0::kPips, 8);
    kit::Plate(troughs, "pip", step, "ui/meter_back");
    Node& pip = kit::Box(fills, "pip", step);
    kit::Plate(pip, "fill", kit::Fill(6), "ui/meter_fill", kit::kGold);
    pip.SetScale(0);
  }
  loop.fireParent = fills;
}

void DrawBetterEnchants(const TutorialPage& page) {
  Planks(page.art);
  // The same enchant is shown at levels 1, 2 and 3 from left to right, so that nothing but the
  // level and the blade differs.
  PulseInTurn(page,
              {GimloCard(page.art, kSteelBlade, {-270, 0}, {{"DigPowerUp", 1}}),
               GimloCard(page.art, kCopperBlade, {0, 0}, {{"DigPowerUp", 2}}),
               GimloCard(page.art, kit::kGold, {270, 0}, {{"DigPowerUp", 3}})},
              1.06f);
}

}  // namespace

void AddEnchantTutorials(TutorialBook& book) {
  book.Add(TutorialName::GimloSmithEnchant,
           {{420, DrawEnchantedGimlo}, {360, DrawEnchantLink}, {460, DrawMelting}});
  book.Add(TutorialName::EnchantGroup,
           {{400, DrawOreGroups}, {450, DrawGroupEnchants}, {440, DrawEnchantLevels}});
  book.Add(TutorialName::SmithLv, {{390, DrawSmithLevel}, {360, DrawBetterEnchants}});
}

}  // namespace game
