/*
 * Lays out one sheet of item pictures, a row for each kind of item and five columns of variants.
 * BuildItemLooks calls the row's function with a fresh card and the column number, and that
 * function derives the item from the number alone. The items are built directly and shown on a
 * canvas of their own, without starting the game. A new kind needs a function with the same
 * signature and a place in kRows.
 */
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/kit/surfaces.hpp"
#include "engine/render/canvas.hpp"
#include "gallery.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/amulet_creator.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

constexpr int kColumns = 5;
constexpr float kSide = 170;

// Spreads the columns over the ores: columns 0 to 4 take ids 1, 8, 15, 22 and 29, so all of these
// must exist.
const OreData* SampleOre(int column) { return OreDataList::Get(1 + 7 * column); }

void ShowGimlo(Node& card, int column) {
  // Column 0 passes 1 and 1 after the 10, column 4 passes 9 and 5.
  const GimloInfo gimlo(10, 1 + 2 * column, 1 + column, {}, {SampleOre(column)});
  GimloView& look = BuildGimloView(card, 130);
  look.SetDisplay(gimlo);
  look.GetNode().SetPosition({0, 45});
  GimloRankView& rank = BuildGimloRankView(card, 34);
  rank.SetDisplay(gimlo);
  rank.GetNode().SetPosition({0, -38});
  gimloCostComponent& cost = BuildGimloCost(card, 44);
  cost.SetCost(gimlo.Cost);
  cost.GetNode().SetPosition({0, -82});
}

void ShowGimloCase(Node& card, int column) {
  // Only columns 1 and 3 carry a bonus enchant, so cases with and without one stand side by side.
  const auto bonus = column % 2 == 1 ? std::optional(EnchantStats(0, 1)) : std::nullopt;
  BuildGimloCaseView(card, kSide)
      .SetDisplay(*GimloCaseCreater::CreateGimloCase(8 + 7 * column, bonus, column == 0));
}

void ShowTreeCase(Node& card, int column) {
  const OreTreeCasePtr treeCase = OreTreeCaseCreator::CreateOreTreeCase(10 + 5 * column);
  // Only columns 3 and 4 hold an ore; the first three show empty cases.
  if (column > 2) treeCase->SetOre({2, 2}, SampleOre(column), false);
  BuildOreTreeCaseView(card, kSide).SetDisplay(*treeCase);
}

void ShowAmulet(Node& card, int column) {
  BuildAmuletView(card, kSide)
      .SetDisplay(*AmuletCreator::CreateAmuletInfo(SampleOre(column), false));
}

void ShowAmuletGrid(Node& card, int column) {
  BuildAmuletGridView(card, kSide)
      .SetDisplay(*AmuletCreator::CreateAmuletInfo(SampleOre(column), column == 0));
}

void ShowHelpChip(Node& card, int column) {
  const auto& chips = AmuletCreateInfos::Entity().amuletHelpChipInfos;
  // The index wraps round when there are fewer chips than columns, while the stat still follows
  // the column.
  const Sprite sprite =
      chips[column % chips.size()].ChipNormalSprite(static_cast<AmuletStat>(column));
  kit::Picture(card, "chip", kit::Sized(kSide, kSide), sprite);
}

void ShowHaniwa(Node& card, int column) {
  // Heads go up in threes and bodies in twos from 1: column 2 pairs head 6 with body 5.
  BuildHaniwaView(card, kSide)
      .SetDisplay(
          {1, HaniwaHeadDataList::Get(3 * column), HaniwaBodyDataList::Get(2 * column + 1)});
}

void BuildItemLooks(Node& root) {
  constexpr std::array kRows{ShowGimlo,      ShowGimloCase, ShowTreeCase, ShowAmulet,
                             ShowAmuletGrid, ShowHelpChip,  ShowHaniwa};
  Node& canvas = Canvas::Create(root, "items", CanvasMode::Overlay);
  kit::Backdrop(canvas);
  Node& page = kit::Box(canvas, "page", kit::Fill(16));
  for (int row = 0; row < std::ssize(kRows); ++row) {
    // The strip divides the page by the size of kRows, so a longer array makes the rows lower, not
    // the page longer.
    Node& strip = kit::Box(page, "row", kit::Row(row, kRows.size(), 8));
    for (int column = 0; column < kColumns; ++column) {
      kRows[row](kit::Card(strip, "card", kit::Column(column, kColumns, 8)), column);
    }
  }
}

const GalleryScenario kItemLooks("items/looks", [](Gallery& gallery) {
  gallery.Start(BuildItemLooks);
  gallery.Shot("all");
});

}  // namespace
}  // namespace game
