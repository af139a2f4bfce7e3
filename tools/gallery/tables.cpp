/*
 * Lays whole data tables out as single pictures, one box per entry, so that sprites and texts can
 * be checked side by side. Sheet does the common work: it takes a function that returns a list and
 * another that fills a box, and builds a scenario script from them. The Show functions are those
 * fillers, and they share AddPictures for a row of sprites and AddText for wrapped text.
 */
#include "core/data/amulet/amulet_help_chip_info.hpp"
#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "gallery.hpp"
#include "state/items/amulet_create_infos.hpp"

namespace game {
namespace {

constexpr Vec2 kSheetSize{1080, 1920};
constexpr Color kPaper = Color::Hex(0xfbf0d9);
constexpr Color kInk = Color::Hex(0x33201a);
constexpr Color kWood = Color::Hex(0x4f3020);

/// A scenario that shows a box for each of `list()`, row by row, and has `fill` fill it.
template <class List, class Fill>
std::function<void(Gallery&)> Sheet(List list, int columns, Color paper, Fill fill) {
  // Captures by copy because the returned function runs after Sheet's parameters are gone. The
  // list is also read only then, not while the constants at the end are being built.
  return [=](Gallery& gallery) {
    gallery.Start([=](Node& root) {
      const auto items = list();
      Node& canvas = Canvas::Create(root, "sheet", CanvasMode::Overlay);
      canvas.AddChild().Fill().Add<Image>().SetColor(paper);
      // Rounds up so a part-filled last row still counts: 10 items in 4 columns give (10 + 3) / 4
      // = 3 rows, and boxes of 270 by 640.
      const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
      const Vec2 size = kSheetSize / Vec2(columns, rows);
      for (int i = 0; i < std::ssize(items); ++i) {
        // Rows are counted from the bottom, so the index is flipped to put the first item at the
        // top. Positions are measured from the sheet's centre: with 10 items in 4 columns, item 5
        // has its corner at (270, 640) and its box centred at (-135, 0).
        const Vec2 corner = Vec2(i % columns, rows - 1 - i / columns) * size;
        fill(canvas.AddChild().SetSize(size).SetPosition(corner + (size - kSheetSize) / 2.f),
             items[i]);
      }
    });
    gallery.Shot("all");
  };
}

// Shares the box's width equally and centres the row. Three sprites in a box 270 wide give a step
// of 90, centres at -90, 0 and 90, and squares of 80, which leaves a gap of 10.
void AddPictures(Node& box, const std::vector<Sprite>& sprites, float y) {
  const float step = box.Size().x / static_cast<float>(sprites.size());
  float x = (step - box.Size().x) / 2;
  for (const Sprite& sprite : sprites) {
    box.AddChild().SetSize(Vec2(step - 10)).SetPosition({x, y}).Add<Image>(sprite);
    x += step;
  }
}

// The top inset keeps text clear of pictures above it, as ShowOre does with 100. Long text wraps
// and shrinks, down to size 14.
void AddText(Node& box, std::string text, float top = 0) {
  auto& label = box.AddChild().Fill(12, top, 12, 0).Add<Label>().SetText(std::move(text));
  label.SetWrap(true).SetAutoSize(14, 26).SetAlign(TextAlign::Left).SetColor(kInk);
}

// These wrap the table lookups in functions so that Sheet can put them off until the scenario
// runs. Plain auto returns a copy of the list.
auto Ores() { return OreDataList::Entity().Real(); }
auto Amulets() { return OreAmuletDataList::Entity().Real(); }
auto HelpChips() { return AmuletCreateInfos::Entity().amuletHelpChipInfos; }
auto Enchants() { return EnchantDataList::Entity().list; }
auto Totems() { return TotemDataList::Entity().list; }
auto Blessings() { return OreBlessDataList::Entity().Real(); }

void ShowOre(Node& box, const OreData* ore) {
  AddPictures(box, {ore->oreSprite, ore->shapeSprite(), ore->shapeSpriteRich}, 50);
  AddText(box,
          fmt::format("{}\n{} {}", ore->DataName(), ore->GetAtkText(), ore->oreGroup->DataName()),
          100);
}

void ShowChips(Node& box, const OreAmuletData* amulet) {
  AddPictures(box,
              {amulet->ChipNormalSprite(), amulet->ChipPowerSprite(), amulet->MiniChipSprite()}, 0);
}

void ShowHelpChip(Node& box, const amuletHelpChipInfo& chip) {
  std::vector<Sprite> cards;
  // The cast relies on the stats being numbered from 0 without gaps. One power card follows the
  // normal ones.
  for (int stat = 0; stat < kAmuletStatCount; ++stat)
    cards.push_back(chip.ChipNormalSprite(static_cast<AmuletStat>(stat)));
  cards.push_back(chip.ChipPowerSprite(AmuletStat::BagSize));
  AddPictures(box, cards, 0);
}

void ShowEnchant(Node& box, const EnchantData* enchant) {
  AddText(box, enchant->GetEnchantName(enchant->MaxLv, true, true) + "\n" +
                   enchant->GetEnchantDetailText(true));
}

void ShowTotem(Node& box, const TotemData* totem) {
  AddText(box, totem->GetTotemNameWithSubSize(80, true) + "\n" + totem->GetEffectText());
}

void ShowBlessing(Node& box, const OreBlessData* bless) {
  constexpr int kLv = OreBlessData::MaxLv;
  AddText(box, fmt::format("{} {}\n{}", bless->GetShortText_Target(false),
                           bless->GetShortText_Value(kLv, false, true),
                           bless->GetDetailText(kLv, false, true)));
}

const GalleryScenario kOres("tables/ores", Sheet(Ores, 4, kPaper, ShowOre));
const GalleryScenario kChips("tables/chips", Sheet(Amulets, 3, kWood, ShowChips));
// A single column, because each box holds kAmuletStatCount + 1 pictures side by side and needs the
// full width.
const GalleryScenario kHelpChips("tables/help-chips", Sheet(HelpChips, 1, kWood, ShowHelpChip));
const GalleryScenario kEnchants("tables/enchants", Sheet(Enchants, 2, kPaper, ShowEnchant));
const GalleryScenario kTotems("tables/totems", Sheet(Totems, 2, kPaper, ShowTotem));
const GalleryScenario kBlessings("tables/blessings", Sheet(Blessings, 2, kPaper, ShowBlessing));

}  // namespace
}  // namespace game
