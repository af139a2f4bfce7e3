/*
 * Builds the pause pages for gimlo, haniwa and totems. Each builder adds the page's component,
 * lays out its cards above a shared footer, and stores the created displays and covers in the
 * component's arrays, which the page later goes through by slot index. The footer holds the share
 * button on the left and buttons or a hint on the right.
 */
#include "board/item/equip_pages_scene.hpp"

#include <fmt/format.h>

#include "base/equip/equip_card_scene.hpp"
#include "board/item/companion_pages.hpp"
#include "board/item/equip_gimlo_page.hpp"
#include "board/share/equipment_share_scene.hpp"
#include "core/kit/buttons.hpp"
#include "core/links/catalog_links.hpp"
#include "menu/cards/haniwa_slot_display.hpp"
#include "menu/cards/totem_card_scene.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kFooterHeight = 140;
constexpr float kCardGap = 12;

LocString Say(const char* entry) { return LocString("TopMenu_Item", entry); }

// Keeps the cards 16 clear of the footer, so 156 is left free at the bottom.
Node& AddCardArea(Node& page) { return Box(page, "cards", Fill(0, 0, 0, kFooterHeight + 16)); }
Place SharePlace() { return BottomLeft(0, 0, 150, kFooterHeight); }

void AddFooterHint(Node& page, const char* entry) {
  Text(page, "hint", BottomRight(0, 10, 770, kFooterHeight - 10), Say(entry),
       kCaption.Right().Wrapped());
}

// Builds the card and connects its texts and picture to the display. The values stay empty here,
// as the page fills them when it opens with a haniwa in the slot.
haniwaSlotDisplay& BuildLargeHaniwaCard(Node& card) {
  auto& display = card.Add<haniwaSlotDisplay>();
  display.nameText = Text(card, "name", TopLeft(40, 30, 600, 84), {}, kHeading.Left());
  display.levelText = Text(card, "level", TopRight(40, 30, 200, 84), {}, kHeading.Left());
  Text(card, "level_caption", TopRight(248, 42, 70, 70), Say("Haniwa_Level"), kCaption.Right());
  display.picture =
      BuildHaniwaView(Well(card, "well", {{0, 0}, {0, 1}, {30, 40}, {370, -130}}), 400);
  Node& rows = Box(card, "rows", Fill(400, 130, 36, 44));
  // Places a caption and its figure in one of three equal rows and returns the label, so that the
  // caller can keep it. The text shrinks from 46 down to 26 to fit.
  const auto addRow = [&](int row, const char* caption) -> Label& {
    Node& cell = Box(Box(rows, "row", Row(row, 3)), "cell", Left(0, 0, 520, 124));
    return Figure(cell, "figure", Fill(), Say(caption)).SetAutoSize(26, 46);
  };
  display.stats0Text = addRow(0, "Haniwa_Head");
  display.stats1Text = addRow(1, "Haniwa_Body");
  display.enchaText = addRow(2, "Enchants");
  // Gives the label its text pattern with an empty value.
  display.enchaText->SetText(LocString("Common", "AnyValue").With("Value", ""));
  // Makes the enchants in this text lead to their catalog cards.
  display.enchaText->GetNode().Add<ForceOpenEnchantDicText>();
  return display;
}

}  // namespace

void BuildGimloPage(Node& page) {
  auto& contents = page.Add<subContetnsEquipGimlo>();
  Node& cards = AddCardArea(page);
  for (int i = 0; i < kEquipNumberCount; ++i) {
    // One equal row per set, with the heading in the top 64 and the card starting at 68.
    Node& set = Box(cards, fmt::format("set_{}", i), Row(i, kEquipNumberCount, kCardGap));
    // Sets are numbered from 0 in the code but from 1 for the player.
    Text(set, "heading", TopBand(0, 64, 20), Say("GimloSet").With("Index", i + 1),
         kHeading.Size(48).Left());
    contents.equipWindowSlots[i] =
        BuildEquipCard(set, "card", Fill(0, 68, 0, 0), EquipCardSize::Compact);
  }
  ShareButton(page, SharePlace(), cards, LocString("TwitterShare", "Share_Gimlo"));
  const auto& sets = contents.equipWindowSlots;
  // Comes after the loop, because the buttons take a copy of the list of cards and need every
  // entry filled.
  contents.detailButtons = BuildEquipDetailButtons(page, BottomRight(0, 0, 790, kFooterHeight),
                                                   {sets.begin(), sets.end()});
  // Here only one of these two shows at a time.
  contents.detailButtons->enchantOrderButton->GetNode().SetAnchoredPosition(
      contents.detailButtons->statsMarkButton->GetNode().AnchoredPosition());
}

void BuildHaniwaPage(Node& page) {
  auto& contents = page.Add<subContetnsEquipHaniwa>();
  Node& cards = AddCardArea(page);
  for (int i = 0; i < HaniwaSetInfo::SlotSum; ++i) {
    Node& card = Card(cards, fmt::format("slot_{}", i), Row(i, HaniwaSetInfo::SlotSum, kCardGap));
    contents.haniwaSlotDisplays[i] = BuildLargeHaniwaCard(card);
    // The cover is made after the card's contents and within the same card, so that it lies over
    // them. The page shows it while the slot is empty.
    contents.coverObs[i] = BuildEmptyHaniwaCard(card, "cover", false);
  }
  // The whole page is passed here, where the other two pages pass only their card area.
  BuildHaniwaShareButton(page, SharePlace(), page);
  AddFooterHint(page, "Haniwa_Hint");
}

void BuildTotemPage(Node& page) {
  auto& contents = page.Add<subContetnsEquipTotem>();
  Node& cards = AddCardArea(page);
  for (int i = 0; i < TotemSetInfo::SetSlotSum; ++i) {
    const Place place = Row(i, TotemSetInfo::SetSlotSum, kCardGap);
    contents.totemStatsDisplays[i] = BuildTotemCard(cards, fmt::format("slot_{}", i), place);
    // The cover is a child of the totem's card, so it follows the card's place and size. Its
    // bottom edge stops 8 short, and at an alpha of 0.3 the card still shows through.
    contents.covers[i] = Plate(contents.totemStatsDisplays[i]->GetNode(), "cover", Fill(0, 0, 0, 8),
                               "ui/rounded", kWood.WithAlpha(0.3f))
                             .GetNode();
  }
  // Uses its own button type and passes no text, unlike the gimlo page.
  ShareButton<shareButtonTotem>(page, SharePlace(), cards, {});
  AddFooterHint(page, "Totem_Hint");
}

}  // namespace game
