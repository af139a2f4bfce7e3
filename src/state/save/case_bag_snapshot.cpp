/*
 * Packs the cases into two flat lists on construction and rebuilds ordinary case records only when
 * the fields are listed. After construction it no longer needs the original items, and copying it
 * copies two vectors.
 */
#include "state/save/case_bag_snapshot.hpp"

#include "state/items/gimlo_case_info.hpp"
#include "state/save/save_data_bag.hpp"

namespace game {
namespace {

constexpr size_t kMostCells = GimloCaseInfo::CaseWidth * GimloCaseInfo::CaseHeight;
/// The records lie all over the heap, and waiting for memory is most of the copy's cost.
constexpr size_t kFetchAhead = 8;

}  // namespace

CaseBagSnapshot::CaseBagSnapshot(const ItemList<GimloCaseInfo>& cases) {
  cases_.reserve(cases.size());
  cells_.reserve(cases.size() * kMostCells);
  for (size_t i = 0; i < cases.size(); ++i) {
    // Fetches in two stages: the record 16 ahead, and the cells of the record 8 ahead, whose
    // pointer can be read because that record was fetched eight rounds earlier. The last 16 cases
    // go without.
    if (i + 2 * kFetchAhead < cases.size()) {
      __builtin_prefetch(cases[i + 2 * kFetchAhead].get());
      __builtin_prefetch(cases[i + kFetchAhead]->gridNums.data());
    }
    const GimloCaseInfo& each = *cases[i];
    cases_.push_back({each.baseCost, each.OpenGridCount(), each.bEnSts, each.bEnGrid, each.hasBEn,
                      each.favorite});
    // Cell numbers are stored as bytes, so they must not exceed 255.
    cells_.insert(cells_.end(), each.gridNums.begin(), each.gridNums.end());
  }
}

std::string_view CaseBagSnapshot::ClassName() const { return SaveDataBagGimloCase::kName; }

std::unique_ptr<SaveData> CaseBagSnapshot::Snapshot() const {
  return std::make_unique<CaseBagSnapshot>(*this);
}

void CaseBagSnapshot::ListFields(SaveFields& fields) {
  SaveDataBagGimloCase bag;
  auto cell = cells_.begin();
  for (const PackedCase& packed : cases_) {
    GimloCaseInfo& each = *bag.GimloCaseInfoList.emplace_back(std::make_shared<GimloCaseInfo>());
    each.baseCost = packed.baseCost;
    // The cells carry no separators, so cellCount must equal the number of cells stored for this
    // case, or all later cases would shift.
    each.gridNums.assign(cell, cell + packed.cellCount);
    each.bEnSts = packed.bEnSts;
    each.bEnGrid = packed.bEnGrid;
    each.hasBEn = packed.hasBEn;
    each.favorite = packed.favorite;
    cell += packed.cellCount;
  }
  bag.ListFields(fields);
}

}  // namespace game
