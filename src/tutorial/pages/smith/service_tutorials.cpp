/*
 * Draws the illustrations of the smith's service tutorials and registers them with the tutorial
 * book. AddSmithServiceTutorials only stores the draw functions with their art heights; they run
 * later, when a page is built. Each one then fills the page's art area, and most end by handing
 * the nodes that should move to a shared helper or to a page class. Positions count from the
 * middle of the art with y growing upwards, so a changed height in the final table also calls for
 * a look at the coordinates.
 */
#include "tutorial/pages/props.hpp"
#include "tutorial/pages/smith/smith_pages.hpp"
#include "tutorial/pages/smith/smith_tutorials.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

LocString SmithText(const char* key) { return LocString("Building_Smith", key); }

/// Enchant names one under another, centred on `at`.
void EnchantList(Node& parent, const std::vector<EnchantLine>& enchants, Vec2 at) {
  constexpr float kPitch = 50;
  // Half the list's span above the centre: two enchants land at 25 above and 25 below `at.y`, a
  // single one on `at.y` itself. `std::ssize` is signed, so an empty list gives -1 here instead of
  // a huge number, and the loop then draws nothing.
  float y = at.y + kPitch * (std::ssize(enchants) - 1) / 2.0f;
  for (const EnchantLine& line : enchants) {
    EnchantName(parent, line.label, {at.x, y}, line.lv, 360);
    y -= kPitch;
  }
}

/// The smith's bench as it stands for reinforcing and combining: the base gimlo over what it
/// gains, and the three materials below. The materials, which share `enchant`, go into the base,
/// whose enchants then read `after`.
void DrawBench(const TutorialPage& page, const char* resultKey, std::string_view icon,
               std::string_view enchant, const std::vector<EnchantLine>& before,
               const std::vector<EnchantLine>& after) {
  constexpr Vec2 kSlot{150, 150};
  constexpr Vec2 kBaseAt{-290, 190};
  constexpr Vec2 kEnchantsAt{150, 190};
  Planks(page.art);
  Node& top = Tile(page.art, {0, 205}, {820, 230});
  kit::Text(top, "caption", kit::TopBand(10, 44, 28), SmithText("Bench_Root"),
            kit::kCaption.Left());
  Node& base = Tile(page.art, kBaseAt, kSlot, "ui/grid_board");
  Gimlo(base, kit::kGold, {}, 120);
  Node& own = Tile(page.art, kEnchantsAt, {500, 150}, "ui/inset_paper");
  EnchantList(own, before, {});
  // Has the place and size of `own` and is added after it, so it covers the old enchants wherever
  // it shows.
  Node& gained = Tile(page.art, kEnchantsAt, {500, 150}, "ui/card_gold");
  EnchantList(gained, after, {});

  Node& result = Tile(page.art, {0, 2}, {640, 150}, "ui/card_gold");
  kit::Picture(result, "icon", kit::Left(24, 0, 100, 100), icon);
  kit::Text(result, "caption", kit::TopBand(14, 40, 140), SmithText(resultKey),
            kit::kBody.Size(32));
  EnchantName(result, enchant, {60, -22}, 1, 360);
  Icon(page.art, "icons/arrow_up", {0, 104}, 56);

  Node& bottom = Tile(page.art, {0, -205}, {820, 230});
  kit::Text(bottom, "caption", kit::TopBand(10, 44, 28), SmithText("Bench_Mats"),
            kit::kCaption.Left());
  Nodes materials;
  // The first pair spells out its type, so the braced ones after it can convert to that type.
  for (const auto& [color, x] :
       {std::pair{kSteelBlade, -250.0f}, {kCopperBlade, 0.0f}, {kJadeBlade, 250.0f}}) {
    Tile(page.art, {x, -225}, kSlot, "ui/grid_board");
    // The gimlo hangs under the art, not under its tile, so it shares one coordinate space with
    // the base that it merges into.
    materials.emplace_back(Gimlo(page.art, color, {x, -225}, 120));
  }
  Merge(page, materials, base, gained);
}

void DrawReinforcing(const TutorialPage& page) {
  // The base already has the materials' enchant, so the result is still a single line, now at
  // level 2.
  DrawBench(page, "Reinforce_Targets", "icons/reinforce", "DigPowerUp", {{"DigPowerUp"}},
            {{"DigPowerUp", 2}});
}

void DrawCombining(const TutorialPage& page) {
  // The materials bring an enchant that the base lacks, so the list grows from one line to two,
  // and EnchantList moves the first line up by 25 to keep the pair centred.
  DrawBench(page, "Combine_Adds", "icons/combine", "DigSpeedUp", {{"DigPowerUp"}},
            {{"DigPowerUp"}, {"DigSpeedUp"}});
}

void DrawAlchemy(const TutorialPage& page) {
  Planks(page.art);
  const auto change = [&](float y, std::string_view verdict) {
    Arrow(page.art, Direction::Right, {-70, y});
    Icon(page.art, verdict, {290, y}, 120);
  };
  // The order matters: alchemyOre0 pulses entries 0 and 1, pauses, then pulses 2 and 3. Each row
  // therefore fills two neighbouring places, left ore first.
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
  // The wells sit in a group added before the first case, so they are all drawn beneath all the
  // cases. Put straight into the art, the wells at -150 and -310 would come after the case at 10.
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
  // Two plans make two pages. A page's position in this list also picks its text, so swapping
  // plans would pair the drawings with the wrong words.
  book.Add(TutorialName::RecycleGimloCase, {{360, DrawRecycling}, {300, DrawRecyclingRewards}});
  book.Add(TutorialName::OreToGimloCase, {{420, DrawCasting}});
}

}  // namespace game
