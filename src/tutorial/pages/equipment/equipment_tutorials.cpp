/*
 * Draws the pages about stat marks, the sub slot and switching between two sets, and adds them to
 * the book. The stat page is a column of rows laid out by a component, the slot page pulses its
 * two cards in turn, and the switching page hands its slots, blades and finger to switchEquip0.
 * That loop relies on index 0 and 1 meaning the same set in its slots, images and colours.
 */
#include "tutorial/pages/equipment/equipment_tutorials.hpp"

#include <fmt/format.h>

#include <array>

#include "state/items/views/item_views.hpp"
#include "tutorial/pages/equipment/equipment_pages.hpp"
#include "tutorial/pages/parts/table_parts.hpp"
#include "tutorial/pages/props.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

void DrawStatMarks(const TutorialPage& page) {
  // Seven rows 103 apart span 618, so a first row at 309 puts the last at -309 and centres the
  // column.
  Node& rows = Group(page.art, {0, 309});
  for (const char* stat : {"MoveSpeed", "DigSpeed", "CritChance", "CritDamage", "LightRange",
                           "BombRange", "TorchRange"}) {
    // The rows are all created at the same spot; the layout below spreads them out.
    Node& row = Tile(rows, {}, {800, 100});
    // Each stat name yields two text keys, such as MarkDigSpeed and AboutDigSpeed, so a new entry
    // in the list needs both texts.
    kit::Text(row, "name", kit::Left(24, 4, 390, 80), Word(fmt::format("Mark{}", stat)),
              kit::kBody.Left());
    kit::Text(row, "about", kit::Right(24, 4, 360, 80), Word(fmt::format("About{}", stat)),
              kit::kCaption.Right());
  }
  auto& marks = rows.Add<tutoGimloStatsMark>();
  // The rows are 100 high, which leaves a gap of 3.
  marks.layoutSpace = 103;
  // Called once the rows exist, as they are what it has to place.
  marks.SetLayout();
}

/// The number in the corner of an equipment slot.
void SlotNumber(Node& card, int slot) {
  kit::Text(card, "number", kit::TopLeft(16, 8, 60, 50), std::to_string(slot),
            kit::kBody.Size(34).Left());
}

void DrawSubSlots(const TutorialPage& page) {
  Planks(page.art);
  Caption(page.art, Word("Main"), {-240, 195}, 280);
  Node& main = GimloCard(page.art, kit::kGold, {-240, 5}, {{"DigPowerUp"}}, 300);
  main.Require<Image>().SetSprite("ui/card_gold");
  SlotNumber(main, 1);
  Caption(page.art, Word("Everything"), {-240, -185}, 340, 36);
  Icon(page.art, "icons/plus", {0, 5}, 80);
  Caption(page.art, Word("Sub"), {240, 195}, 280);
  Node& sub = GimloCard(page.art, kJadeBlade, {240, 5}, {{"DigSpeedUp"}, {"MoveSpeedUp"}}, 300);
  SlotNumber(sub, 2);
  Caption(page.art, Word("EnchantsOnly"), {240, -185}, 350, 36);
  PulseInTurn(page, {main, sub}, 1.06f);
}

void DrawSwitching(const TutorialPage& page) {
  Underground(page.art);
  auto& loop = page.root.Add<switchEquip0>();
  // Index 0 is the set shown at the start of a loop. Both the slots and the gimlo in the hero's
  // hands take their colours from here.
  loop.gimloColors = {kCopperBlade, kJadeBlade};
  Icon(page.art, "blocks/normal_00", {-190, -125}, 200);
  // Only the blade is handed over, because Select recolours it whenever the set changes.
  loop.gimloImage = BladeOf(Digger(page.art, Direction::Down, {-190, 100}, 200));
  // The field's two set buttons: each gimlo over its cost, the swap mark on the lower one.
  constexpr std::array kCosts{1, 4};
  for (size_t set = 0; set < loop.gimloSlotRTMs.size(); ++set) {
    // The centres are 180 apart and the tiles 176 high, so 4 remain between the buttons.
    Node& slot = Tile(page.art, {190, set == 0 ? 92 : -88}, {176, 176});
    loop.gimloSlotRTMs[set] = slot;
    // Steel is only a starting colour: switchEquip0::CreateSeq paints each slot's blade from
    // gimloColors.
    loop.gimloSlotImages[set] = BladeOf(Gimlo(slot, kSteelBlade, {0, 22}, 116));
    gimloCostComponent& cost = BuildGimloCost(slot, 36);
    // kCosts is indexed by set and so needs an entry for each slot.
    cost.ShowOnlyCost(kCosts[set]);
    cost.GetNode().SetAnchoredPosition({0, -48});
  }
  kit::Picture(*loop.gimloSlotRTMs[1], "swap", kit::TopLeft(-18, -4, 58, 58), "icons/swap");
  loop.tapImage = Finger(page.art, {275, 10});
}

}  // namespace

void AddEquipmentTutorials(TutorialBook& book) {
  book.Add(TutorialName::GimloSubStatsMark, {{760, DrawStatMarks}});
  book.Add(TutorialName::EquipSubSlot, {{490, DrawSubSlots}});
  book.Add(TutorialName::SwitchEquip, {{480, DrawSwitching}});
}

}  // namespace game
