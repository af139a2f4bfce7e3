/*
 * Builds the rows of the item lists. A Use function gives a ListRows its row height and a
 * template; when the template runs, a builder makes the card, AddSlot puts the slot component on
 * it, and the builder stores in the slot the labels, badges and pictures that belong to it. Last,
 * WithLinksWhenChosen ties the catalog links of the finished row to its selection frame, which is
 * why AddSlot must have set that frame by then.
 */
#include "menu/lists/slots_scene.hpp"

#include "core/data/ore/ore_icons.hpp"
#include "core/links/catalog_links.hpp"
#include "menu/cards/cards_scene.hpp"
#include "menu/lists/item_lists.hpp"
#include "menu/lists/item_slots.hpp"
#include "menu/lists/list_rows.hpp"
#include "state/items/views/item_panels_scene.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

using namespace kit;

// These heights serve twice, for the card that a builder makes and for the slotHeight of the list,
// so that the two cannot drift apart.
constexpr float kCaseHeight = 220;
constexpr float kAmuletHeight = 450;
constexpr float kTreeCaseHeight = 290;
constexpr TextStyle kSmallCaption = kCaption.Size(32).Left();

LocString SlotText(std::string key) { return LocString("DataList", std::move(key)); }

/// Leaves room for the selected row to grow, and for the scroll thumb.
Place RowPlace(float height) { return TopBand(0, height, 44); }

/// Makes a finished card a row.
template <class SlotType>
SlotType& AddSlot(Node& card) {
  auto& slot = card.Add<SlotType>();
  slot.selectionFrame = SelectionFrame(card);
  // The negative offsets let the mark stick out 8 and 6 units past the card's corner.
  slot.favoriteMarkTM =
      Picture(card, "favourite_mark", TopLeft(-8, -6, 80, 80), "icons/favourite_on").GetNode();
  return slot;
}

// Returns the node above the badge's text, so that switching it off hides the whole badge and not
// just the word.
Node& EquippedBadge(Node& card, const Place& place) {
  return *AddCardBadge(card, "equipped", place, kGreen, SlotText("Equipped")).GetNode().Parent();
}

homeBagListSlotBase& BuildGimloSlot(Node& parent) {
  gimloSlotDisplay& card = BuildGimloCard(parent, "spare", RowPlace(kGimloCardHeight));
  auto& slot = AddSlot<bagGimloListSlot>(card.GetNode());
  slot.gimloSlotDisplay = card;
  return slot;
}

homeBagListSlotBase& BuildGimloCaseSlot(Node& parent) {
  Node& card = Card(parent, "spare", RowPlace(kCaseHeight));
  // The size is given twice, to the box and to the view inside it; change both together.
  CaseView& picture = BuildGimloCaseView(Box(card, "picture", Left(26, 4, 176, 176)), 176);
  auto& slot = AddSlot<bagGimloCaseListSlot>(card);
  slot.caseGridImage = picture;
  Text(card, "cells_caption", TopLeft(230, 18, 170, 42), SlotText("Cells"), kSmallCaption);
  slot.gridCountText = Text(card, "cells", TopLeft(230, 56, 170, 68), {}, kHeading.Left());
  Text(card, "cost_caption", TopLeft(420, 18, 200, 42), SlotText("Cost"), kSmallCaption);
  slot.cost = BuildGimloCost(Box(card, "cost", TopLeft(416, 64, 194, 54)), 54);
  Text(card, "price_caption", TopRight(26, 18, 270, 42), SlotText("SmithPrice"), kSmallCaption);
  slot.priceText = Price(card, "price", TopRight(26, 60, 270, 60), "items/coin", kHeading);
  // Starts 130 units down and ends 30 above the bottom, which leaves 220 - 130 - 30 = 60 units for
  // one line of size 40.
  slot.enchantText = Text(card, "enchant", Fill(230, 130, 26, 30),
                          SlotText("BonusEnchant").With("Value", ""), kBody.Size(40).Left());
  slot.enchantText->GetNode().Add<ForceOpenEnchantDicText>();
  return slot;
}

homeBagListSlotBase& BuildHaniwaSlot(Node& parent, bagHaniwaList& list) {
  haniwaSlotDisplay& display = BuildHaniwaCard(parent, "spare", RowPlace(kHaniwaCardHeight));
  Node& card = display.GetNode();
  auto& slot = AddSlot<bagHaniwaListSlot>(card);
  // The row keeps the list it belongs to, which is why this builder takes one more argument than
  // the others.
  slot.list = list;
  slot.haniwaSlotDisplay = display;
  // The two badges and the change count form a column at steps of 54 units: 96, 150 and 204 from
  // the top.
  slot.setText = AddCardBadge(card, "equipped", TopRight(22, 96, 220, 48), kGreen,
                              SlotText("HaniwaEquipped").With("Value", 1));
  slot.setMark = slot.setText->GetNode().Parent();
  slot.mysetText = AddPresetBadge(card, TopRight(22, 150, 220, 48));
  slot.changeCountText = Text(card, "change_count", TopRight(22, 204, 230, 50),
                              SlotText("ChangeCount").With("Count", 0), kSmallCaption.Right());
  return slot;
}

homeBagListSlotBase& BuildAmuletSlot(Node& parent) {
  Node& card = Card(parent, "spare", RowPlace(kAmuletHeight));
  Node& well = Well(card, "picture", TopLeft(22, 22, 196, 220));
  auto& slot = AddSlot<bagAmuletListSlot>(card);
  slot.picture = BuildAmuletView(Box(well, "amulet", Top(0, 8, 156, 156)), 156);
  slot.materials = BuildAmuletMaterials(well, Bottom(0, 10, 176, 44));
  slot.equippedOb = EquippedBadge(card, TopLeft(22, 252, 196, 48));
  slot.mysetText = AddPresetBadge(card, TopLeft(22, 306, 196, 48));

  // The margins keep the stats clear of their neighbours: the well ends at 22 + 196 = 218 on the
  // left, the grid takes 22 + 268 = 290 on the right, and the tile band reaches 30 + 58 = 88 up
  // from the bottom.
  slot.amuletStatsDisplay = BuildAmuletStatsDisplay(card, Fill(238, 22, 306, 94), 34);
  const amuletStatsDisplay& stats = *slot.amuletStatsDisplay;
  // A bonus has one label for its active and one for its inactive look, and both need the link.
  for (const Ref<Label>& text : {stats.bonusEnchaText, stats.bonusInactiveTextEncha})
    text->GetNode().Add<ForceOpenEnchantDicText>();
  for (const Ref<Label>& text : {stats.bonusTotemText, stats.bonusInactiveTextTotem})
    text->GetNode().Add<ForceOpenTotemDicText>();
  // The middle of this place is 250 - 94 = 156 units in from the card's right edge, as is the
  // middle of the grid below, 22 + 134. The scale of 0.54 brings the width of 500 down to 270,
  // about that of the grid.
  slot.amuletPowerStar = BuildAmuletPowerStar(card, TopRight(-94, 14, 500, 64));
  slot.amuletPowerStar->GetNode().SetScale(0.54f);
  slot.grid = BuildAmuletGridView(Box(card, "grid", TopRight(22, 82, 268, 268)), 268);
  slot.gridStaText = Text(Well(card, "tiles", BottomBand(30, 58, 22)), "text", Fill(16, 0, 16, 0),
                          {}, kBody.Size(34));
  return slot;
}

homeBagListSlotBase& BuildOreTreeCaseSlot(Node& parent) {
  Node& card = Card(parent, "spare", RowPlace(kTreeCaseHeight));
  CaseView& picture = BuildOreTreeCaseView(Box(card, "picture", Left(26, 4, 224, 224)), 224);
  auto& slot = AddSlot<bagOreTreeCaseListSlot>(card);
  slot.caseImage = picture;
  Text(card, "cells_caption", TopLeft(272, 26, 104, 48), SlotText("Cells"), kSmallCaption);
  slot.gridCountText = Text(card, "cells", TopLeft(378, 18, 76, 60), {}, kBody.Size(48).Left());
  // The badges share the top line, counted from the right edge: presets 22 to 212, equipped 220 to
  // 390, full set 398 to 508. Widening one means moving those to its left.
  slot.fullSetOb =
      AddCardBadge(card, "full_set", TopRight(398, 24, 110, 48), kGold, SlotText("FullSet"))
          .GetNode()
          .Parent();
  slot.equippedOb = EquippedBadge(card, TopRight(220, 24, 170, 48));
  slot.mysetText = AddPresetBadge(card, TopRight(22, 24, 190, 48));
  slot.targetText =
      Text(card, "targets", Fill(272, 84, 26, 28), {}, kBody.Size(36).Left().Wrapped());
  slot.targetText->SetIcons(OreIconSheet());
  slot.targetLinks = slot.targetText->GetNode().Add<ForceOpenOreBlessDicText>();
  return slot;
}

/// The first tap on a row always chooses it; only then do its names lead to the catalog.
homeBagListSlotBase& WithLinksWhenChosen(homeBagListSlotBase& slot) {
  // Must run on a finished row: a link added later is not found here and would work on a row that
  // is not chosen.
  std::vector<CatalogLinkText*> texts;
  slot.GetNode().CollectBelow(texts);
  for (CatalogLinkText* text : texts) text->onlyWhileShown = slot.selectionFrame;
  return slot;
}

void Use(ListRows& rows, float height, Template<homeBagListSlotBase> slotTemplate) {
  rows.slotHeight = height;
  // The template is moved into the lambda, which outlives this call. The written return type
  // matters too: without it the lambda would return the slot by value instead of a reference to
  // the one on the card.
  rows.slotTemplate = [build = std::move(slotTemplate)](Node& parent) -> homeBagListSlotBase& {
    return WithLinksWhenChosen(build(parent));
  };
}

}  // namespace

void UseGimloSlots(ListRows& rows) { Use(rows, kGimloCardHeight, BuildGimloSlot); }
void UseGimloCaseSlots(ListRows& rows) { Use(rows, kCaseHeight, BuildGimloCaseSlot); }
void UseAmuletSlots(ListRows& rows) { Use(rows, kAmuletHeight, BuildAmuletSlot); }
void UseOreTreeCaseSlots(ListRows& rows) { Use(rows, kTreeCaseHeight, BuildOreTreeCaseSlot); }

void UseHaniwaSlots(ListRows& rows, bagHaniwaList& list) {
  // Wraps the builder to supply its second argument. The list must still exist whenever a row is
  // made, since `owner` is dereferenced then.
  Use(rows, kHaniwaCardHeight, [owner = Ref(list)](Node& parent) -> homeBagListSlotBase& {
    return BuildHaniwaSlot(parent, *owner);
  });
}

}  // namespace game
