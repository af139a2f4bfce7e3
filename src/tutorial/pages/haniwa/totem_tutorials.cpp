/*
 * Draws the pages on setting totems, collecting copies and the bonus at each level, and registers
 * them as two tutorials. The number of copies comes from `TotemData` and the enchant from the
 * totem's own data, so the pictures keep up with the tables. The collecting page leaves its motion
 * to `totemLevel0`, which needs its three references assigned here.
 */
#include <fmt/format.h>

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "tutorial/pages/haniwa/growth_pages.hpp"
#include "tutorial/pages/haniwa/haniwa_tutorials.hpp"
#include "tutorial/pages/props.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

constexpr std::string_view kTotem = "totems/power_head";

void DrawSettingTotem(const TutorialPage& page) {
  Chain(page, {{kTotem, Word("Totem")},
               {"buildings/totem", Word("SetIt")},
               {"stats/stats_up", Word("TakesEffect")}});
}

void DrawCollecting(const TutorialPage& page) {
  constexpr Vec2 kTotemAt{0, 90};
  Planks(page.art);
  auto& loop = page.root.Add<totemLevel0>();
  Icon(page.art, "fx/glow", kTotemAt, 380).SetColor(kit::kGold).SetAlpha(0.5f);
  loop.totemTM = Icon(page.art, kTotem, kTotemAt, 230).GetNode();
  // The wells stay behind when the copies fly, because the loop moves only the children of
  // `getTotemParent`. Both groups are centred on the totem, which makes it the origin the copies
  // fly to.
  Node& wells = Group(page.art, kTotemAt);
  loop.getTotemParent = Group(page.art, kTotemAt);
  // The totem in the middle counts as one of the required copies.
  const int others = TotemData::GetRequiredCount(1) - 1;
  for (int i = 0; i < others; ++i) {
    // Centres the row for any number of copies: two stand at -85 and 85, three at -170, 0 and 170.
    const Vec2 at{170 * (i - (others - 1) / 2.0f), -220};
    Tile(wells, at, {156, 156}, "ui/slot_empty");
    Icon(*loop.getTotemParent, kTotem, at, 130);
  }
  loop.lvIconImg = Icon(page.art, "icons/totem_level_1", kTotemAt + Vec2(150, -40), 130);
  // The mark waits unseen at double size, so fading in while it shrinks looks like a drop onto the
  // totem.
  loop.lvIconImg->SetAlpha(0).GetNode().SetScale(2);
}

void DrawLevelTable(const TutorialPage& page) {
  Planks(page.art);
  const EnchantData& enchant = *TotemDataList::Entity().Find("Power")->bonusEnchant;
  Nodes rows;
  for (int lv = 1; lv <= TotemData::MaxLv; ++lv) {
    // Levels 1, 2 and 3 land at 140, 0 and -140. Rows 132 high at a pitch of 140 leave a gap of 8.
    Node& row = Tile(page.art, {0, 140 * (2 - lv)}, {780, 132});
    Icon(row, kTotem, {-310, 4}, 100);
    Note(row, fmt::format("×{}", TotemData::GetRequiredCount(lv)), {-190, 4}, 130, 52);
    Icon(row, fmt::format("icons/totem_level_{}", lv), {-50, 4}, 100);
    EnchantName(row, enchant.DataLabel, {195, 4}, lv, 340);
    rows.emplace_back(row);
  }
  PulseInTurn(page, rows, 1.04f);
}

}  // namespace

void AddTotemTutorials(TutorialBook& book) {
  book.Add(TutorialName::Totem, {{300, DrawSettingTotem}});
  book.Add(TutorialName::TotemLevel, {{470, DrawCollecting}, {470, DrawLevelTable}});
}

}  // namespace game
