/*
 * Builds the node trees of the item panels and hands their parts to the view components, which
 * later fill them. Each builder makes a node at the given place, adds the component and stores
 * references to the children that change. Sizes of text and grids are worked out from the size of
 * a node at build time, so a node needs its place before its contents are made.
 */
#include "state/items/views/item_panels_scene.hpp"

#include "core/kit/buttons.hpp"
#include "engine/render/canvas.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

using namespace kit;

constexpr int kMaxMaterials = 4;
constexpr int kStarCount = 4;
constexpr Color kCurseColor = Color::Hex(0x5a2f78);

LocString AmuletText(std::string key) { return LocString("Amulet", std::move(key)); }

std::vector<Ref<Image>> BuildStars(Node& bar, std::string_view sprite) {
  Node& row = Box(bar, "stars", Fill(10, 7, 10, 7));
  std::vector<Ref<Image>> stars;
  for (int i = 0; i < kStarCount; ++i) {
    stars.emplace_back(Picture(row, "star", Column(i, kStarCount), sprite));
  }
  return stars;
}

}  // namespace

// The grid comes first because each stat label is a child of its tile: it fills the tile, and its
// font is 0.52 of the tile's width. A tile 100 wide gets a size of 52.
AmuletCaseView& BuildAmuletCase(Node& parent, const Place& place) {
  Node& node = Box(parent, "case", place);
  auto& view = node.Add<AmuletCaseView>();
  view.grid = BuildAmuletGridView(node, node.Size().x);
  view.gridStatTexts = Array2D<Ref<Label>>(AmuletInfo::CaseLength, AmuletInfo::CaseLength);
  for (Cell cell : view.gridStatTexts.Cells()) {
    Node& tile = view.grid->cells[cell]->GetNode();
    view.gridStatTexts[cell] = Text(tile, "stat", Fill(), {}, kBody.Size(0.52f * tile.Size().x));
  }
  return view;
}

AmuletMaterialsView& BuildAmuletMaterials(Node& parent, const Place& place) {
  Node& row = Box(parent, "materials", place);
  auto& view = row.Add<AmuletMaterialsView>();
  for (int i = 0; i < kMaxMaterials; ++i) {
    view.oreImgs.emplace_back(Picture(row, "ore", Column(i, kMaxMaterials)));
  }
  return view;
}

amuletPowerStar& BuildAmuletPowerStar(Node& parent, const Place& place) {
  // Both anchors lie on the left edge, so a node placed this way takes its height from the parent
  // but has no width until one is set.
  const Place fromLeft = Place{{0, 0}, {0, 1}}.Pivot({0, 0.5f});
  Node& node = Box(parent, "power", place);
  auto& view = node.Add<amuletPowerStar>();
  // The anchors and the pivot share one x, so a change of width keeps that point still: with a
  // pivot of 0 the bar grows to the right, with 0.5 to both sides.
  const Place onPivot = Place{{place.pivot.x, 0}, {place.pivot.x, 1}}.Pivot(place.pivot);
  view.mask = Plate(node, "bar", onPivot, "ui/meter_back").GetNode();
  BuildStars(*view.mask, "icons/star_empty");

  view.starMask = Box(*view.mask, "fill", fromLeft);
  // Clips the lit stars to the width of starMask. The empty stars hang on the outer bar instead,
  // so they stay visible where the lit ones are cut off.
  view.starMask->Add<RectMask>();
  view.litBar = Box(*view.starMask, "lit", fromLeft);
  Plate(*view.litBar, "glow", Fill(6), "ui/meter_fill_blue");
  view.starImgs = BuildStars(*view.litBar, "icons/star");
  return view;
}

amuletStatsDisplay& BuildAmuletStatsDisplay(Node& parent, const Place& place, float fontSize) {
  const float lineHeight = 1.6f * fontSize;
  const TextStyle style = kBody.Size(fontSize).Left();
  const TextStyle dimmed = style.Tint(kWood.WithAlpha(0.75f));
  Node& node = Box(parent, "amulet_stats", place);
  auto& view = node.Add<amuletStatsDisplay>();
  view.statsText =
      Text(node, "stats", Fill(0, 0, 0, lineHeight + 4), {}, style.Align(TextAlign::TopLeft));
  view.noStatsOb =
      Text(node, "no_stats", TopBand(lineHeight, lineHeight), AmuletText("NoStats"), dimmed)
          .GetNode()
          .SetActive(false);

  Node& bonus = Box(node, "bonus", BottomBand(0, lineHeight));
  // Leaves a square at the right end free for the purified icon, which can show beside a bonus
  // line.
  const Place line = Fill(0, 0, lineHeight, 0);
  view.bonusEnchaText = Text(bonus, "enchant", line, AmuletText("BonusEnchant"), style);
  view.bonusInactiveTextEncha =
      Text(bonus, "enchant_inactive", line, AmuletText("BonusInactive"), dimmed);
  view.bonusInactiveTextTotem =
      Text(bonus, "totem_inactive", line, AmuletText("BonusInactive"), dimmed);
  view.bonusTotemText = Text(bonus, "totem", Fill(lineHeight + 6, 0, lineHeight, 0), {}, style);
  // The head is a child of the totem's text, so it appears and disappears with it. At a font size
  // of 38 a line is 60.8 high, and the head starts 66.8 left of the text, which is the left edge
  // of the row.
  view.bonusTotemImg = Picture(view.bonusTotemText->GetNode(), "head",
                               Left(-lineHeight - 6, 0, lineHeight, lineHeight));
  view.noEffectText = Text(bonus, "no_bonus", line, AmuletText("NoBonus"), dimmed);
  view.curseEffectOb = BuildCurseBand(bonus, Fill());
  view.purifyIconOb =
      Picture(bonus, "purified", Right(0, 0, lineHeight, lineHeight), "icons/purified").GetNode();
  // The alternatives lie over one another, so all start hidden until SetDisplay picks one.
  for (Node* part : bonus.Children()) part->SetActive(false);
  view.InitSet();
  return view;
}

Node& BuildCurseBand(Node& parent, const Place& place) {
  Node& band = Plate(parent, "cursed", place, "ui/rounded_inked", kCurseColor).GetNode();
  Text(band, "text", Fill(16, 4, 16, 4), AmuletText("Cursed"),
       kOutlined.Size(0.58f * band.Size().y));
  return band;
}

infoFavComponent& BuildFavouriteToggle(Node& parent, const Place& place) {
  CustomButton& button = HitArea(parent, "favourite", place);
  // infoFavComponent plays its own sound for on and off, and a button sound would be heard on top
  // of it.
  button.buttonSoundType = CustomButton::ButtonSoundType::None;
  auto& toggle = button.GetNode().Add<infoFavComponent>();
  toggle.favButton = button;
  toggle.favImg = Picture(button.GetNode(), "mark", Fill(8), "icons/favourite_off");
  return toggle;
}

}  // namespace game
