/*
 * Keeps a gimlo case as its list of open cell numbers and derives the grid, the price and the
 * picture from that list when first asked. The price and the picture both read the rebuilt grid,
 * so `gridNums` has to be final before any of them is requested.
 */
#include "state/items/gimlo_case_info.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/data/common/common_data.hpp"
#include "core/data/pixel_art.hpp"
#include "engine/base/random.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/case_grid.hpp"

namespace game {
namespace {

constexpr CasePalette kPalette{Color::Hex(0x203e65), Color::Hex(0x6692ca), Color::Hex(0x4c6e9a)};
constexpr Color kEnchantCellColor = Color::Hex(0xbf4fff);
constexpr float kEnchantPriceFactor = 1.2f;

Cell DrawOpenCell(const BoolGrid& grid) {
  // Without an open cell the loop below would never end.
  if (grid.Count(true) == 0) throw std::invalid_argument("A bonus enchant needs an open cell");
  while (true) {
    const Cell cell{Random::Int(0, grid.Width()), Random::Int(0, grid.Height())};
    if (grid[cell]) return cell;
  }
}

}  // namespace

GimloCaseInfo::GimloCaseInfo(const BoolGrid& grid, int cost,
                             std::optional<EnchantStats> bonusEnchant)
    : baseCost(cost),
      gridNums(OpenCellNumbers(grid)),
      bEnSts(bonusEnchant.value_or(EnchantStats())),
      hasBEn(bonusEnchant.has_value()) {
  // Drawn once and stored, so the enchant stays on the same cell.
  if (hasBEn) bEnGrid = DrawOpenCell(grid);
}

const BoolGrid& GimloCaseInfo::GridIsOpenArray2D() const {
  return gridIsOpen2D_.Get([this] { return GridOfCellNumbers(gridNums, CaseWidth); });
}

int GimloCaseInfo::SmithPrice() const {
  // 0 stands for "not worked out yet". The price is raised to at least 1, so a stored result can't
  // be mistaken for it.
  if (smithPrice_ == 0) {
    float price =
        CommonData::Entity().gimloCasePriceCurve.Evaluate(static_cast<float>(OpenGridCount()));
    price *= GimloCaseCreater::GridDenseValue(GridIsOpenArray2D());
    if (hasBEn) price *= kEnchantPriceFactor;
    smithPrice_ = std::max(RoundToInt(price), 1);
  }
  return smithPrice_;
}

const Sprite& GimloCaseInfo::CaseGridSprite() const {
  return caseGridSprite_.Get([this] {
    Pixels pixels = PaintCase(GridIsOpenArray2D(), kPalette);
    // Painted last, to replace the chequer colour of that cell.
    if (hasBEn) pixels.Set(bEnGrid.x, bEnGrid.y, kEnchantCellColor);
    return ToSprite(std::move(pixels));
  });
}

}  // namespace game
