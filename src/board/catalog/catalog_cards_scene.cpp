/*
 * Builds one card for each kind of catalog page. `AddCard` makes the shared frame, with hidden
 * content under a visible cover, and each public builder fills the content and stores the parts in
 * the fields of its slot component. The texts and pictures mostly start empty, as the slot sets
 * them when it is uncovered or refreshed. The builders serve as slot templates, so they run once
 * per record and must not keep state between calls. Sizes are worked out by hand from the
 * constants below, so a change to one usually moves its neighbours.
 */
#include "board/catalog/catalog_cards_scene.hpp"

#include "board/catalog/block_page.hpp"
#include "board/catalog/catalog_menu.hpp"
#include "board/catalog/enchant_page.hpp"
#include "board/catalog/haniwa_page.hpp"
#include "board/catalog/ore_group_page.hpp"
#include "board/catalog/ore_page.hpp"
#include "board/catalog/totem_page.hpp"
#include "core/kit/buttons.hpp"
#include "core/links/catalog_links.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/render/canvas.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kCardWidth = 940;
constexpr float kMargin = 28;
/// The card's lower edge, with its shadow.
constexpr float kRim = 22;
constexpr float kPortraitSize = 190;
// Text starts right of the portrait: 28 + 190 + 26 = 244.
constexpr float kTextLeft = kMargin + kPortraitSize + 26;
constexpr float kFoldHeight = 200;
constexpr int kOresInGroupRow = 6;
constexpr TextStyle kName = kHeading.Left();
constexpr TextStyle kDetail = kBody.Size(38).Left().Wrapped();

// A strip stretched across the parent and measured down from its top edge. The offsets are
// negative because y grows upwards: `Line(26, 76)` runs from 26 to 102 below the top, 244 in from
// the left and 28 from the right.
Place Line(float y, float height, float left = kTextLeft, float right = kMargin) {
  return {{0, 1}, {1, 1}, {left, -y - height}, {-right, -y}};
}

/// `hint` says on the cover what it takes to uncover the card.
template <class Card>
Card& AddCard(Node& list, float height, const char* hint) {
  // The component sits on the card's own node, with content and cover as its children. `Card` must
  // have the two `dicSlot` fields set below.
  Node& node = Panel(list, "card", Sized(kCardWidth, height), "ui/card_white").GetNode();
  auto& card = node.Add<Card>();
  // Content starts hidden and the cover shown, which matches a `dicSlot` that has not been opened
  // yet; `OpenSlot` later swaps them. The content stops 22 short of the bottom, so it stays off
  // the shadow.
  card.contentOb = Box(node, "content", Fill(0, 0, 0, kRim)).SetActive(false);
  Node& cover = Plate(node, "cover", Fill(), "ui/card_dim").GetNode();
  Picture(cover, "mark", Left(70, 6, 110, 110), "icons/question");
  Text(cover, "hint", Fill(kTextLeft - 20, 20, 40, 32), CatalogText(hint), kDetail.Tint(kWood));
  card.coverOb = cover;
  return card;
}

Image& AddInWell(Node& parent, std::string name, const Place& place, float inset = 18) {
  return Picture(Well(parent, std::move(name), place), "picture", Fill(inset));
}

/// Dark behind, so that pale shapes and chips stand out.
constexpr float kTrayRim = 22;

Image& AddInTray(Node& parent, std::string name, const Place& place) {
  Node& tray = Plate(parent, std::move(name), place, "ui/inset_wood").GetNode();
  return Picture(tray, "picture", Fill(kTrayRim));
}

/// A shape sits in the middle of its tray by its pivot, so the picture's box must not stretch.
Image& AddShapeInTray(Node& parent, const Place& place, float side) {
  Node& tray = Plate(parent, "shape", place, "ui/inset_wood").GetNode();
  // The fixed box keeps the same rim as `AddInTray`: a tray of 190 gives a picture of 190 - 44 =
  // 146.
  return Picture(tray, "picture", Sized(side - 2 * kTrayRim, side - 2 * kTrayRim));
}

Image& AddPortrait(Node& parent, float size = kPortraitSize) {
  return AddInWell(parent, "portrait", TopLeft(kMargin, kMargin, size, size));
}

Label& AddFigure(Node& parent, std::string name, const Place& place, const char* caption) {
  return Figure(parent, std::move(name), place, CatalogText(caption)).SetAutoSize(32, 54);
}

void AddOreView(dicOreSlot& card, Node& view) {
  card.oreImg = AddPortrait(view);
  // The right margin of 240 keeps the name clear of the shape tray, which takes 28 + 190 = 218
  // from that edge.
  card.nameLocStrEvent = Text(view, "name", Line(26, 80, kTextLeft, 240), {}, kName.Size(62));
  card.orepowerLocStrEvent = AddFigure(view, "group", Line(108, 116, kTextLeft, 240), "Group");
  card.normalShapeImg =
      AddShapeInTray(view, TopRight(kMargin, kMargin, kPortraitSize, kPortraitSize), kPortraitSize);
  card.atkText = AddFigure(view, "power", TopLeft(kMargin + 8, 232, 420, 116), "Power");
  card.heightText = AddFigure(view, "depth", TopLeft(490, 232, 420, 116), "Depth");
  // The caption is kept as well as the value so that the card can reword it. It is found by name
  // among the value's siblings, so this depends on `Figure` calling that node "caption".
  card.heightCaption = card.heightText->GetNode().Parent()->Find("caption")->Require<Label>();
}

// The view is 384 - 22 = 362 high. The effect text leaves 62 free at the bottom and so ends at
// 300, just above the interval line, which starts at 302.
void AddBlessView(dicOreSlot& card, Node& view) {
  constexpr float kWell = 152;
  constexpr float kLeft = kMargin + kWell + 24;
  card.blessOreImg = AddPortrait(view, kWell);
  card.blessShapeImg = AddShapeInTray(view, BottomLeft(kMargin, 14, kWell, kWell), kWell);
  card.targetText = Text(view, "target", Line(22, 70, kLeft), {}, kName.Size(50));
  card.blessEffectText = Text(view, "effect", Fill(kLeft, 94, kMargin, 62), {}, kDetail.Size(36));
  card.blessEffectText->GetNode().Add<ForceOpenEnchantDicText>();
  card.intervalText = Text(view, "interval", Line(302, 50, kLeft), {}, kCaption.Left());
}

void AddAmuletView(dicOreSlot& card, Node& view) {
  constexpr float kWell = 250;
  constexpr float kLeft = kMargin + kWell + 26;
  // Text is held between the portrait on the left and the chip on the right: 940 - 304 - 290
  // leaves 346 for it.
  constexpr float kRight = kMargin + kWell + 12;
  Node& stand = Well(view, "portrait", Left(kMargin, -6, kWell, kWell));
  card.amuImg = Picture(stand, "amulet", Sized(kWell, kWell));
  // The silhouette has the same place and size as the amulet, so either can stand in the well
  // without a shift. It gets a material of its own, which leaves the amulet's picture unaffected.
  card.amuImgSecret = Picture(stand, "silhouette", Sized(kWell, kWell));
  card.amuImgSecret->SetMaterial(Material::Flash(kWood));
  card.orenameLocStrEvent = Text(view, "name", Line(60, 80, kLeft, kRight), {}, kName);
  card.amuStatsText = AddFigure(view, "stats", Line(160, 150, kLeft, kRight), "AmuletStats");
  card.amuStatsText->SetAutoSize(32, 68);
  card.amuShapeImg = AddInTray(view, "chip", Right(kMargin, -6, kWell, kWell));
}

/// The part of a folding card that always shows: a picture, a name and an arrow.
struct FoldHead {
  Image& icon;
  Label& name;
  Node& arrow;
};

// Shared by both folding cards; `nameY` differs because the enchant card needs room for a second
// line under the name. The text margins clear the portrait (28 + 140 + 26 = 194) and the arrow,
// which reaches 44 + 72 = 116 in from the right.
FoldHead AddFoldHead(Node& content, float nameY) {
  return {AddInWell(content, "portrait", TopLeft(kMargin, 26, 140, 140), 14),
          Text(content, "name", Line(nameY, 76, 194, 130), {}, kName),
          Picture(content, "arrow", TopRight(44, 60, 72, 72), "icons/chevron_down").GetNode()};
}

dicOreGroupSlotEnchantSlot& BuildEnchantLine(Node& parent) {
  Node& node =
      Panel(parent, "line", Sized(kCardWidth - 2 * kMargin, 116), "ui/button_paper").GetNode();
  auto& line = node.Add<dicOreGroupSlotEnchantSlot>();
  // Each line has its own content and cover, starting covered like a card, so an opened group can
  // still hold unknown enchants.
  Node& content = Box(node, "content", Fill(0, 0, 0, 12)).SetActive(false);
  line.contentOb = content;
  line.iconImg = Picture(content, "icon", Left(24, 0, 80, 80));
  line.nameLocStrEvent = Text(content, "name", Fill(124, 8, 100, 4), {}, kName.Size(46));
  Picture(content, "arrow", Right(28, 0, 52, 52), "icons/chevron_right");
  line.coverOb = Plate(node, "cover", Fill(), "ui/card_dim").GetNode();
  Text(*line.coverOb, "mark", Fill(0, 0, 0, 12), "???", kBody.Size(46).Tint(kWood));
  return line;
}

}  // namespace

dicSlot& BuildOreCatalogCard(Node& list) {
  auto& card = AddCard<dicOreSlot>(list, 384, "Hint_Ore");
  Node& content = *card.contentOb;
  // The order matters: the views below are filled by index, 0 as ore, 1 as blessing and 2 as
  // amulet. All three share the same area, so one is meant to show at a time.
  card.dicModeObjs = {Box(content, "as_ore"), Box(content, "as_blessing"),
                      Box(content, "as_amulet")};
  AddOreView(card, *card.dicModeObjs[0]);
  AddBlessView(card, *card.dicModeObjs[1]);
  AddAmuletView(card, *card.dicModeObjs[2]);
  return card;
}

dicSlot& BuildBlockCatalogCard(Node& list) {
  auto& card = AddCard<dicBlockSlot>(list, 256, "Hint_Block");
  Node& content = *card.contentOb;
  card.blockImg = AddPortrait(content);
  card.nameLocStrEvent = Text(content, "name", Line(26, 76), {}, kName);
  card.hpText = AddFigure(content, "hp", TopLeft(kTextLeft, 106, 270, 116), "BlockHp");
  // The left edge of 530 follows the hit points figure, which ends at 244 + 270 = 514. `SetText`
  // gives the figure a string with the variable "Value", which `dicBlockSlot::UpdateDisplay` sets
  // by that name; renaming it here would break the count.
  card.destroyCountLocStrEvent = AddFigure(content, "broken", Line(106, 116, 530), "BlockBroken")
                                     .SetText(CatalogText("BlockCount").With("Value", 0));
  return card;
}

dicSlot& BuildHaniwaCatalogCard(Node& list) {
  auto& card = AddCard<dicHaniwaSlot>(list, 256, "Hint_Haniwa");
  Node& content = *card.contentOb;
  card.bodyImg = AddPortrait(content);
  // The head goes into the body's own well with the same inset of 18 that `AddInWell` uses by
  // default, so the two pictures line up as one figure.
  card.headImg = Picture(*card.bodyImg->GetNode().Parent(), "head", Fill(18));
  card.nameLocStrEvent = Text(content, "name", Line(26, 76), {}, kName);
  card.detailLocStrEvent = Text(content, "detail", Line(102, 120), {}, kDetail.Size(42));
  return card;
}

dicSlot& BuildTotemCatalogCard(Node& list) {
  auto& card = AddCard<dicTotemSlot>(list, 356, "Hint_Totem");
  Node& content = *card.contentOb;
  card.totemImage = AddPortrait(content);
  card.nameLocStrEvent = Text(content, "name", Line(24, 72), {}, kName);
  card.detailLocStrEvent = Text(content, "detail", Line(96, 156), {}, kDetail);
  card.detailLocStrEvent->GetNode().Add<ForceOpenEnchantDicText>();
  Text(content, "caption", TopLeft(kMargin, 252, kPortraitSize + 14, 76),
       CatalogText("TotemEnchant"), kCaption.Size(32));
  card.enchantText = Text(content, "enchant", Line(252, 76), {}, kName.Size(46));
  card.enchantText->GetNode().Add<ForceOpenEnchantDicText>();
  return card;
}

dicSlot& BuildEnchantCatalogCard(Node& list) {
  auto& card = AddCard<dicEnchantSlot>(list, kFoldHeight, "Hint_Enchant");
  Node& content = *card.contentOb;
  // The mask starts switched off; the detail text is inactive while the card is folded, so nothing
  // needs clipping yet.
  card.mask = content.Add<RectMask>();
  card.mask->SetEnabled(false);
  const FoldHead head = AddFoldHead(content, 30);
  card.iconImg = head.icon;
  card.nameLocStrEvent = head.name;
  card.arrowRect = head.arrow;
  card.enchantGroupText = Text(content, "groups", Line(106, 56, 194, 130), {}, kCaption.Left());
  // The detail begins at the folded height, 200, and so lies below the folded card.
  card.detailLocStrEvent =
      Text(content, "detail", Line(kFoldHeight, 262, 48, 48), {}, kDetail.Size(46));
  Node& detail = card.detailLocStrEvent->GetNode().SetActive(false);
  // The divider is a child of the detail, so it appears and disappears with it.
  Plate(detail, "divider", TopBand(-14, 8, -14), "ui/divider");

  // The whole card is the button. It cannot be pressed while the card is covered, and its looks
  // and sound are turned off here, so the slot has to see to them.
  card.button = card.GetNode().Add<CustomButton>();
  card.button->autoSetLooks = false;
  card.button->buttonSoundType = CustomButton::ButtonSoundType::None;
  card.button->SetInteractable(false);
  return card;
}

dicSlot& BuildOreGroupCatalogCard(Node& list) {
  auto& card = AddCard<dicOreGroupSlot>(list, kFoldHeight, "Hint_OreGroup");
  Node& content = *card.contentOb;
  // Unlike the enchant card, the detail here stays active, so the mask has to work from the start.
  // The folded content is 200 - 22 = 178 high and the detail starts at 186, which puts it wholly
  // outside the mask.
  content.Add<RectMask>();
  const FoldHead head = AddFoldHead(content, 58);
  card.typeImg = head.icon;
  card.nameLocStrEvent = head.name;
  card.arrowRTM = head.arrow;

  // With the pivot on the top edge, a change of height moves the lower edge and leaves the top in
  // place. The height starts at 0 and is left for the slot to set.
  Node& detail = Box(content, "detail", TopBand(kFoldHeight - 14, 0, kMargin).Pivot({0.5f, 1}));
  card.detailRTM = detail;
  Node& ores = Well(detail, "ores", TopBand(0, dicOreGroupSlot::kOreRowHeight - 16));
  // A fixed row of six pictures is made up front, in column order, so `oreImages[i]` is the
  // picture in column `i`.
  for (int i = 0; i < kOresInGroupRow; ++i) {
    Node& cell = Box(ores, "ore", Column(i, kOresInGroupRow));
    card.oreImages.emplace_back(Picture(cell, "picture", Fill(16)));
  }
  // The lines start one row height down. The well above is 16 shorter than that, which leaves the
  // gap between them.
  card.enchantSlotParent =
      Box(detail, "enchants", TopBand(dicOreGroupSlot::kOreRowHeight, 0).Pivot({0.5f, 1}));
  card.enchantSlotParent->Add<ManualVerticalLayout>(0, 0, 10);
  card.enchantSlotTemplate = BuildEnchantLine;
  return card;
}

}  // namespace game
