/*
 * Builds the card of an equip set in two sizes, and the row of buttons that controls such cards.
 * LayoutOf turns the size into places and text sizes, and the other builders work from these, so
 * both sizes share nearly all their code. Enchants and stats lie in the same well, one over the
 * other, and only one of them is meant to be visible. Values start empty and are filled through
 * the refs that are stored in equipWindowSlot.
 */
#include "base/equip/equip_card_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/links/catalog_links.hpp"
#include "core/text/text_variables.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

using namespace kit;
using Stat = DataStatsClass::Stats;

// The order is that of statsTexts: the label at i is named after the stat at i, so the code that
// fills the values must follow the same order. The array also needs at least kStatCount entries.
constexpr std::array kStats{Stat::MoveSpeed,  Stat::DigSpeed,  Stat::CritChance, Stat::CritDamage,
                            Stat::LightRange, Stat::BombRange, Stat::TorchRange};

struct CardLayout {
  Place slots;
  Place attack;
  Place cost;
  Place detail;
  float attackSize;
  float pipHeight;
  float textSize;
  int statColumns;
};

// The full card stacks slots, figures and details from top to bottom. The compact one puts the
// figures to the right of the slots and the stats in two columns.
CardLayout LayoutOf(EquipCardSize size) {
  if (size == EquipCardSize::Full) {
    return {TopBand(40, 290, 40),
            TopLeft(60, 350, 460, 160),
            TopRight(60, 350, 330, 160),
            Fill(36, 526, 36, 44),
            96,
            88,
            44,
            1};
  }
  return {TopLeft(28, 28, 540, 172),
          TopRight(28, 18, 320, 124),
          TopRight(28, 140, 320, 66),
          Fill(24, 214, 24, 32),
          64,
          52,
          36,
          2};
}

LocString EquipText(std::string key) { return LocString("Building_Equip", std::move(key)); }

LocString StatName(Stat stat) {
  return LocString("DataList", "Value").With("Value", std::make_shared<StatFrontIconVar>(stat));
}

// Everything scales with the height of the row. At a height of 290 the gimlo is about 220 wide,
// the lock about 130 and the gap between slots about 17.
equipWindowSlot::GimloSlot BuildSlot(Node& row, int index) {
  const float side = row.Size().y;
  Image& frame =
      Slot(row, "slot_" + std::to_string(index), Column(index, kEquipIndexCount, 0.06f * side));
  Node& node = frame.GetNode();
  Node& open = Box(node, "open");
  Text(open, "number", TopLeft(0.08f * side, 0.05f * side, 40, 50), std::to_string(index + 1),
       kCaption);
  GimloView& gimlo = BuildGimloView(node, 0.76f * side);
  Node& lock = Picture(node, "lock", Sized(0.45f * side, 0.45f * side), "icons/lock").GetNode();
  return {frame, gimlo, lock, open};
}

void BuildFigures(equipWindowSlot& card, const CardLayout& layout, EquipCardSize size) {
  card.atkText = Figure(card.GetNode(), "attack", layout.attack, StatName(Stat::DigPower))
                     .SetAutoSize(32, layout.attackSize);
  Node& cost = Box(card.GetNode(), "cost", layout.cost);
  const bool full = size == EquipCardSize::Full;
  Text(cost, "caption", full ? TopBand(0, 48) : Left(0, 0, 130, 48), StatName(Stat::Cost),
       kCaption.Left());
  // The full card gets 3.6 * 88, about 317, which fits the cost box of 330 below the caption. The
  // compact one gets 3.6 * 52, about 187, which fits beside the caption of 130 in a box of 320.
  const float width = 3.6f * layout.pipHeight;
  const Place pips =
      full ? BottomLeft(0, 12, width, layout.pipHeight) : Right(0, 0, width, layout.pipHeight);
  card.gimloCostComponent = BuildGimloCost(Box(cost, "pips", pips), layout.pipHeight);
}

void BuildDetail(equipWindowSlot& card, const CardLayout& layout) {
  Node& well = Well(card.GetNode(), "detail", layout.detail);
  const TextStyle style = kBody.Size(layout.textSize);

  card.enchantOb = Box(well, "enchants", Fill(24, 12, 24, 12));
  Text(*card.enchantOb, "caption", TopBand(0, 48), EquipText("Enchants"), kCaption.Left());
  card.enchantText = Text(*card.enchantOb, "text", Fill(0, 54, 0, 0), {},
                          style.Align(TextAlign::TopLeft).Wrapped());
  card.enchantText->SetAutoSize(26, 1.2f * layout.textSize)
      .SetLineSpacing(0)
      .GetNode()
      .Add<ForceOpenEnchantDicText>();
  // The notice is a child of the enchants box, so it disappears with the box when the stats are
  // shown.
  card.noEnchantsOb = Text(*card.enchantOb, "none", Fill(), EquipText("NoEnchants"),
                           style.Tint(kWood.WithAlpha(0.7f)))
                          .GetNode();

  // The card starts with its enchants in view. equipDetailButtons reads the active state of this
  // node to tell which view is shown.
  card.statsOb = Box(well, "stats", Fill(24, 12, 24, 12)).SetActive(false);
  // Rounds up so that a partly filled last column still fits. Seven stats in two columns give (7 +
  // 1) / 2 = 4 rows: stats 0 to 3 go into the first column and 4 to 6 into the second.
  const int rows = (equipWindowSlot::kStatCount + layout.statColumns - 1) / layout.statColumns;
  for (int i = 0; i < equipWindowSlot::kStatCount; ++i) {
    const Place column = Column(i / rows, layout.statColumns, 30);
    Node& row =
        Box(Box(*card.statsOb, "column", column), "stat_" + std::to_string(i), Row(i % rows, rows));
    Text(row, "name", Fill(0, 0, 120, 0), StatName(kStats[i]), style.Tint(kWood).Left());
    card.statsTexts[i] = Text(row, "value", {{0.7f, 0}, {1, 1}}, {}, style.Right());
  }
}

}  // namespace

equipWindowSlot& BuildEquipCard(Node& parent, std::string name, const Place& place,
                                EquipCardSize size) {
  const CardLayout layout = LayoutOf(size);
  auto& card = Card(parent, std::move(name), place).Add<equipWindowSlot>();
  Node& row = Box(card.GetNode(), "gimlos", layout.slots);
  for (int i = 0; i < kEquipIndexCount; ++i) card.slots[i] = BuildSlot(row, i);
  BuildFigures(card, layout, size);
  BuildDetail(card, layout);
  return card;
}

// The list of cards must not be empty, because the buttons take their caption from the first card.
equipDetailButtons& BuildEquipDetailButtons(Node& parent, const Place& place,
                                            std::vector<Ref<equipWindowSlot>> cards) {
  constexpr auto kSound = CustomButton::ButtonSoundType::Sub;
  constexpr float kSide = 140;
  const Creation creation;
  Node& row = Box(parent, "detail_buttons", place);
  const float height = row.Size().y;
  // OnCreate subscribes to the three buttons, so their refs must be set by the time it runs.
  auto& buttons = row.Add<equipDetailButtons>();
  buttons.cards = std::move(cards);
  buttons.enchantOrderButton =
      Button(row, "order", Left(0, 0, kSide, height),
             {.skin = Skin::Paper, .icon = "icons/order_slot", .sound = kSound});
  buttons.statsMarkButton = Button(row, "help", Left(kSide + 10, 0, kSide, height),
                                   {.skin = Skin::Paper, .icon = "icons/help", .sound = kSound});
  // Takes what the two square buttons leave: in a row of 760 it starts at 300 and is 460 wide.
  buttons.switchDetailButton = Button(
      row, "switch", Fill(2 * kSide + 20, 0, 0, 0),
      {.skin = Skin::Blue, .text = EquipText("Stats"), .icon = "icons/swap", .sound = kSound});
  return buttons;
}

}  // namespace game
