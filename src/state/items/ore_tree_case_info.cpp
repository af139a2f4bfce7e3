/*
 * Tracks the ores laid on an ore tree case and derives from them whether it is full, which
 * blessings are on and how it looks. The open cells are fixed by `gridNums`, while
 * `settedOreStatsList` changes during play. `SetOre` and `RemoveOre` finish with
 * `CaseContentsChanged`, which brings the full flag and the cached picture back in line with that
 * list.
 */
#include "state/items/ore_tree_case_info.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/pixel_art.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/items/case_grid.hpp"

namespace game {
namespace {

constexpr CasePalette kPalette{Color::Hex(0x504740), Color::Hex(0xa2988e), Color::Hex(0xafa59b)};

}  // namespace

const OreData* OreTreeCaseInfo::SetOreStats::OreData() const { return OreDataList::Get(oreDataID); }

std::vector<Cell> OreTreeCaseInfo::SetOreStats::CoveredCells() const {
  return OreData()->shapeInfo.CoveredCells(leftDownPos, reverse);
}

OreTreeCaseInfo::OreTreeCaseInfo(const BoolGrid& grid) : gridNums(OpenCellNumbers(grid)) {}

const BoolGrid& OreTreeCaseInfo::GridIsOpenArray2D() const {
  // Kept after the first call, and laying ores doesn't clear it, because they cover open cells
  // without changing which are open.
  return gridIsOpen2D_.Get([this] { return GridOfCellNumbers(gridNums, CaseWidth); });
}

void OreTreeCaseInfo::SetOre(Cell leftDownPos, const OreData* oreData, bool reverse) {
  settedOreStatsList.push_back({leftDownPos, oreData->DataID, reverse});
  CaseContentsChanged();
}

void OreTreeCaseInfo::RemoveOre(Cell leftDownPos, const OreData* oreData, bool reverse) {
  // Position, ore and mirroring must all match the laid entry. Without a match the list stays as
  // it is.
  const auto laid =
      std::ranges::find(settedOreStatsList, SetOreStats{leftDownPos, oreData->DataID, reverse});
  if (laid != settedOreStatsList.end()) settedOreStatsList.erase(laid);
  CaseContentsChanged();
}

void OreTreeCaseInfo::CaseContentsChanged() {
  JudgeIfFullSetted();
  // Only drops the old picture; `CaseSprite` paints the new one when it is next asked for.
  caseSprite_.Clear();
}

void OreTreeCaseInfo::JudgeIfFullSetted() {
  // Starts with all open cells and strikes out the covered ones. With 5 open cells and ores over 3
  // of them, 2 stay bare and the case isn't full. A grid without open cells counts as full.
  std::vector<Cell> bare = GridIsOpenArray2D().CellsOf(true);
  for (const SetOreStats& ore : settedOreStatsList) {
    for (Cell cell : ore.CoveredCells()) std::erase(bare, cell);
  }
  isFullSetted = bare.empty();
}

std::vector<const OreData*> OreTreeCaseInfo::GetSettedOreList() const {
  std::vector<const OreData*> ores;
  for (const SetOreStats& laid : settedOreStatsList) {
    // Ores laid as A, B, A give A, B. The scan of the result keeps the laying order, which a
    // sorted set would lose.
    if (std::ranges::count(ores, laid.OreData()) == 0) ores.push_back(laid.OreData());
  }
  return ores;
}

std::vector<const OreBlessData*> OreTreeCaseInfo::GetSettedBlessList() const {
  std::vector<const OreBlessData*> blessings;
  // A blessing has the same ID as its ore, which `JudgeBlessIsActive` relies on too.
  for (const OreData* ore : GetSettedOreList())
    blessings.push_back(OreBlessDataList::Get(ore->DataID));
  return blessings;
}

bool OreTreeCaseInfo::JudgeBlessIsActive(const OreBlessData* blessData) const {
  // A null blessing is never active.
  return blessData &&
         std::ranges::count(settedOreStatsList, blessData->DataID, &SetOreStats::oreDataID) > 0;
}

std::string OreTreeCaseInfo::GetOreTargetStr(bool haveUnderLine) const {
  if (!HaveAnyOre()) return Localize("DataList", "NoTarget");
  std::string text;
  for (const OreBlessData* bless : GetSettedBlessList()) {
    if (!text.empty()) text += ' ';
    // The ID picks the icon, and the nobr tags keep icon and text on one line.
    text += fmt::format("<nobr><sprite={}>{}</nobr>", bless->DataID,
                        bless->GetTargetText(haveUnderLine, true));
  }
  return text;
}

const Sprite& OreTreeCaseInfo::CaseSprite() const {
  return caseSprite_.Get([this] {
    Pixels pixels = PaintCase(GridIsOpenArray2D(), kPalette);
    for (const SetOreStats& ore : settedOreStatsList) {
      // Ores go over the painted grid, in laying order.
      for (Cell cell : ore.CoveredCells()) pixels.Set(cell.x, cell.y, ore.OreData()->oreColor);
    }
    return ToSprite(std::move(pixels));
  });
}

int OreTreeCaseInfo::InListIndex() const {
  return IndexOfItem(GeneralBagOreTreeCase::OreTreeCaseList(), this);
}

bool OreTreeCaseInfo::IsSetInMyset(int* mysetIndex) const {
  return MysetManager::AnyHolds(MysetManager::OreTreeCaseSlot, InListIndex(), mysetIndex);
}

}  // namespace game
