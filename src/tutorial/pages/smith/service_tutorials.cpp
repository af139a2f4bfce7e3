#include "tutorial/pages/props.hpp"
#include "tutorial/pages/smith/smith_pages.hpp"
#include "tutorial/pages/smith/smith_tutorials.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

constexpr Vec2 kBaseAt{0, 155};

/// Three gimlos that share `enchant` go into the base gimlo, which then has `after`.
void DrawThreeIntoOne(const TutorialPage& page, std::string_view enchant,
                      const std::vector<EnchantLine>& before,
                      const std::vector<EnchantLine>& after) {
  Planks(page.art);
  Caption(page.art, Word("Base"), kBaseAt - Vec2(280, 0), 220);
  Node& base = GimloCard(page.art, kit::kGold, kBaseAt, before, 300);
  Node& improved = GimloCard(page.art, kit::kGold, kBaseAt, after, 300);
  improved.Require<Image>().SetSprite("ui/card_gold");
  Node& wells = Group(page.art);
  Nodes materials;
  for (const auto& [color, x] :
       {std::pair{kSteelBlade, -270}, {kCopperBlade, 0}, {kJadeBlade, 270}}) {
    Tile(wells, {x, -155}, {240, 280}, "ui/slot_empty");
    materials.emplace_back(GimloCard(page.art, color, {x, -155}, {{enchant}}));
  }
  Merge(page, materials, base, improved);
}

void DrawReinforcing(const TutorialPage& page) {
  DrawThreeIntoOne(page, "DigPowerUp", {{"DigPowerUp"}}, {{"DigPowerUp", 2}});
}

void DrawCombining(const TutorialPage& page) {
  DrawThreeIntoOne(page, "DigSpeedUp", {{"DigPowerUp"}}, {{"DigPowerUp"}, {"DigSpeedUp"}});
}

void DrawAlchemy(const TutorialPage& page) {
  Planks(page.art);
  const auto change = [&](float y, std::string_view verdict) {
    Arrow(page.art, Direction::Right, {-70, y});
    Icon(page.art, verdict, {290, y}, 120);
  };
  page.root.Add<alchemyOre0>().oreRTMs = {ItemSlot(page.art, "ores/icon_05", {-230, 105}),
                                          ItemSlot(page.art, "ores/icon_01", {90, 105}),
                                          ItemSlot(page.art, "ores/icon_01", {-230, -105}),
                                          ItemSlot(page.art, "ores/icon_05", {90, -105})};
  change(105, "icons/check");
  change(-105, "icons/cross");
}

void DrawRecycling(const TutorialPage& page) {
  Planks(page.art);
  Node& bin = Icon(page.art, "icons/recycle", {270, -50}, 180).GetNode();
  Node& reward = Icon(page.art, "icons/gift", {270, 95}, 140).GetNode();
  Arrow(page.art, Direction::Right, {135, -30});
  Node& wells = Group(page.art);
  Nodes cases;
  for (const float x : {10.0f, -150.0f, -310.0f}) {
    Tile(wells, {x, -30}, {150, 150}, "ui/slot_empty");
    cases.emplace_back(Icon(page.art, "items/gimlo_case", {x, -30}, 130).GetNode());
  }
  Merge(page, cases, bin, reward);
}

void DrawRecyclingRewards(const TutorialPage& page) {
  Lineup(page, {{"items/hammer", Word("Hammers")},
                {"items/smith_fire", Word("SmithLevel")},
                {"items/end_orb", Word("EndOrb")}});
}

void DrawCasting(const TutorialPage& page) {
  Planks(page.art);
  Node& ores = ItemSlot(page.art, "ores/icon_05", {-270, 0}, 200);
  CountOn(ores, "×15");
  Arrow(page.art, Direction::Right, {-90, 0});
  Node& cast = Group(page.art, {190, 0});
  const CaseGrid grid(cast, {".ooo..", "ooooo.", "oo*ooo", ".oooo.", "..oo.."}, 60);
  PulseInTurn(page, {ores, cast}, 1.08f);
}

}  // namespace

void AddSmithServiceTutorials(TutorialBook& book) {
  book.Add(TutorialName::ReinforceEnchant, {{650, DrawReinforcing}});
  book.Add(TutorialName::CombineEnchant, {{650, DrawCombining}});
  book.Add(TutorialName::AlchemyOre, {{450, DrawAlchemy}});
  book.Add(TutorialName::RecycleGimloCase, {{360, DrawRecycling}, {300, DrawRecyclingRewards}});
  book.Add(TutorialName::OreToGimloCase, {{420, DrawCasting}});
}

}  // namespace game
