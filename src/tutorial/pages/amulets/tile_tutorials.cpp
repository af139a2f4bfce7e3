/*
 * Draws the pages on what the tiles of a case do: plain stats, the full set, stats below zero,
 * effects, totems and curses, and enters them in the book. As with the chip pages, a function
 * places the pictures, sets their starting state and passes them to a script component or to
 * page.Animate. The pages on effects and curses share one layout, a case of two rows with a band
 * above it. Stat and percentage figures are written out by hand here, so they must be kept in step
 * with what the pictures show.
 */
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/motion/tween_method.hpp"
#include "core/text/text_variables.hpp"
#include "state/items/views/item_panels_scene.hpp"
#include "tutorial/pages/amulets/amulet_pages.hpp"
#include "tutorial/pages/amulets/amulet_tutorials.hpp"
#include "tutorial/pages/amulets/case_sketch.hpp"
#include "tutorial/pages/amulets/chip_pages.hpp"
#include "tutorial/pages/parts/table_parts.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

void DrawTileKinds(const TutorialPage& page) {
  auto& script = page.root.Add<amuletOreMat0>();
  float x = -270;
  // Each text has to match the marks DrawCell puts on that symbol: one for n, three for h and two
  // for m.
  for (const auto& [tile, worth] : {std::pair{"n", "+1"}, {"h", "+3"}, {"m", "-2"}}) {
    // The sketch is a temporary that is gone after this line, but its board is a node of the page
    // and stays for the script to use.
    script.animTMs.emplace_back(CaseSketch(page.art, {tile}, 160, {x, 46}).Board());
    kit::Text(page.art, "worth", kit::Center(x, -105, 200, 90), worth, kit::kHeading.Size(64));
    x += 270;
  }
}

void DrawFullPower(const TutorialPage& page) {
  Node& bar = kit::Plate(page.art, "bar", kit::Center(-160, 0, 440, 84), "ui/meter_back").GetNode();
  kit::Plate(bar, "fill", kit::Fill(6), "ui/meter_fill_blue");
  // The stars stand at -156, -52, 52 and 156, evenly spread about the middle of the bar.
  for (int i = 0; i < 4; ++i) Icon(bar, "icons/star_full", {-156 + 104 * i, 0}, 68);
  // The marks lie at y 0, the height from which amuletFullSet0 makes them hop. Their order here is
  // the order in which they move.
  page.root.Add<amuletFullSet0>().animRTMs = {
      Icon(page.art, "stats/move_speed", {140, 0}, 110).GetNode(),
      Icon(page.art, "stats/stats_up", {245, 0}, 90).GetNode(),
      Icon(page.art, "stats/stats_up", {330, 0}, 90).GetNode()};
}

void DrawShortfall(const TutorialPage& page) {
  Icon(page.art, "stats/bag_size", {-340, 70}, 100);
  Icon(page.art, "stats/dig_power", {-340, -70}, 100);
  std::vector<Ref<Node>> pips;
  for (int i = 0; i < 9; ++i) {
    // The upper row shows four red pips from the start, while the lower one begins empty and is
    // filled by the script.
    Icon(page.art, i < 4 ? "icons/pip_red" : "icons/pip_empty", {-240 + 48 * i, 70}, 80);
    Icon(page.art, "icons/pip_empty", {-240 + 48 * i, -70}, 80);
    // These red pips lie exactly over the first three empty ones and start at scale 0. Their
    // number also sets the final loss: three pips at 10 percent each end at -30%.
    if (i < 3)
      pips.emplace_back(
          Icon(page.art, "icons/pip_red", {-240 + 48 * i, -70}, 80).GetNode().SetScale(0));
  }
  Label& loss = kit::Text(page.art, "loss", kit::Center(295, -70, 220, 90), "-0%",
                          kit::kHeading.Tint(kit::kRed));
  // The list of pips is a local object and is therefore copied, while the label is a node of the
  // page and can be held by reference.
  page.Animate([pips, &loss](ScriptedPage& script) {
    int percent = 0;
    for (const Ref<Node>& pip : pips) {
      script.seq.Wait(0.6f);
      // The number is counted down while the steps are being added, so each step gets its own
      // finished text: -10%, -20%, then -30%.
      script.ChangeText(loss, std::to_string(percent -= 10) + "%");
      script.seq.Append(ScaleTo(pip, 1, 0.3f).Eased(Ease::OutBack));
    }
    script.seq.Wait(1.5f);
  });
}

Label& EnchantLine(Node& parent, const kit::Place& place, int enchantId,
                   const kit::TextStyle& style) {
  return kit::Text(parent, "enchant", place, LocString("Amulet", "BonusEnchant"), style)
      .SetVariable("Value", std::make_shared<EnchantVar>(enchantId, 1));
}

void DrawEffectTile(const TutorialPage& page) {
  // Moved down by 60 to make room for the band: the slate is 2 * 110 + 32 = 252 high and ends at y
  // 66, while the band begins at 135 - 48 = 87.
  const CaseSketch board(page.art, {"....e", ".eP.."}, 110, {0, -60});
  // The chip covers columns 1 to 3, so it lies over the effect tile at {1, 0} but not over the one
  // at {4, 1}.
  Image& chip = board.Ore(kCopper, {2, 0}, Direction::Up, true);
  board.Mark("chips/mark_power", {2, 0});
  Node& star = board.Mark("chips/mark_effect", {1, 0}).GetNode();
  Node& band =
      kit::Plate(page.art, "bonus", kit::Center(0, 135, 700, 96), "ui/plate_dark").GetNode();
  Label& name = EnchantLine(band, kit::Fill(6), 0, kit::kOutlined);
  // The bonus starts faint and reaches full strength as the star beats, which ties the text to the
  // tile the chip has just covered.
  name.SetAlpha(0.3f);
  band.Add<amuletManySetBonus0>().enchaText = name;
  page.Animate([&](ScriptedPage& script) {
    amuletSetOre0::RegisterSetAmuChipAnim(script.seq.Wait(0.5f), chip);
    script.seq.Append(TweenMethod::DoBeat(star, 1.3f, 0.5f)).Join(FadeTo(name, 1, 0.3f)).Wait(2);
  });
}

void DrawTotemBonus(const TutorialPage& page) {
  // Entry 0 serves as the example. It needs a head sprite and a bonusEnchant, since both are read
  // below without a check.
  const TotemData* totem = TotemDataList::Get(0);
  auto& script = page.root.Add<amuletTotemEffect0>();
  const CaseSketch tiles(page.art, {"eee"}, 110, {-200, 70});
  Arrow(page.art, Direction::Right, {50, 70});
  script.totemImgs = {
      kit::Picture(page.art, "totem", kit::Center(230, 70, 190, 190), totem->headSprite),
      kit::Picture(page.art, "totem", kit::Center(-170, -105, 96, 96), totem->headSprite)};
  script.enchaLocStrEvent = EnchantLine(page.art, kit::Center(150, -105, 500, 80),
                                        totem->bonusEnchant->DataID, kit::kBody.Left());
  Icon(page.art, "icons/cross", {-280, -105}, 84);
}

void DrawCurse(const TutorialPage& page) {
  const CaseSketch board(page.art, {"c.P.c", ".c..n"}, 110, {0, -60});
  // The band has the same middle as the one in DrawEffectTile, so it clears the lowered case in
  // the same way.
  page.root.Add<amuletCurse0>().curseRTM = BuildCurseBand(page.art, kit::Center(0, 135, 520, 90));
}

void DrawPurifying(const TutorialPage& page) {
  Chain(page, {{"chips/cell_curse", TutorialText("AmuletCurse_Cursed")},
               {"chips/mark_holy", TutorialText("AmuletCurse_Powered")},
               {"chips/cell_effect", TutorialText("AmuletCurse_Purified")}});
}

}  // namespace

void AddAmuletTileTutorials(TutorialBook& book) {
  book.Add(TutorialName::AmuletStatsGrid, {{330, DrawTileKinds}});
  book.Add(TutorialName::AmuletFullSet, {{220, DrawFullPower}});
  book.Add(TutorialName::AmuletOverMinus, {{300, DrawShortfall}});
  book.Add(TutorialName::AmuletManySetBonus, {{420, DrawEffectTile}});
  book.Add(TutorialName::AmuletTotemEffect, {{360, DrawTotemBonus}});
  book.Add(TutorialName::AmuletCurse, {{420, DrawCurse}, {300, DrawPurifying}});
}

}  // namespace game
