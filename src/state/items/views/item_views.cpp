/*
 * Copies the looks of items into images that the builders have already put in place. The views
 * keep no item: a call reads what it needs and sets sprites or colours, so a changed item shows
 * only after another call. The image references must be filled before the first call.
 */
#include "state/items/views/item_views.hpp"

#include <algorithm>

#include "core/data/common/common_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "engine/render/image.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/ore_tree_case_info.hpp"

namespace game {

void GimloView::SetDisplay(const GimloInfo& gimlo) { SetColor(gimlo.GimloColor()); }

void GimloView::SetColor(Color color) { blade->SetColor(color); }

void GimloRankView::SetDisplay(const GimloInfo& gimlo) { gimlo.UpdateStarDislplay(stars); }

// A second layer of pips starts over the first once the cost passes MaxCost. A cost of 8 gives two
// red pips and four blue ones; a cost of 4 gives four blue and two empty.
void gimloCostComponent::SetCost(int cost) {
  const CommonData& common = CommonData::Entity();
  for (int i = 0; i < MaxCost; ++i) {
    const Sprite& filled = MaxCost + i < cost ? common.gimloCostRed : common.gimloCostBlue;
    costImages[i]->SetSprite(i < cost ? filled : common.gimloCostEmpty);
  }
}

void gimloCostComponent::ShowOnlyCost(int cost) {
  const CommonData& common = CommonData::Entity();
  // Keeps the count within both layers: a negative cost hides the whole row, and one above 12
  // looks like 12.
  const int shown = std::clamp(cost, 0, 2 * MaxCost);
  for (int i = 0; i < MaxCost; ++i) {
    costImages[i]->GetNode().SetActive(i < shown);
    costImages[i]->SetSprite(i < shown - MaxCost ? common.gimloCostRed : common.gimloCostBlue);
  }
}

void CaseView::SetDisplay(const GimloCaseInfo& gimloCase) {
  grid->SetSprite(gimloCase.CaseGridSprite());
}

void CaseView::SetDisplay(const OreTreeCaseInfo& treeCase) {
  grid->SetSprite(treeCase.CaseSprite());
}

void AmuletView::SetDisplay(const AmuletInfo& amulet) {
  SetDisplay(amulet.MainOreAmuletData(), amulet.AmuletColor());
}

void AmuletView::SetDisplay(const OreAmuletData* look, Color color) {
  backing->SetSprite(look->skinIconSprite0);
  // Only the ornament is tinted; the backing keeps the colours of its sprite.
  ornament->SetSprite(look->skinIconSprite1).SetColor(color);
}

void AmuletGridView::SetDisplay(const AmuletInfo& amulet) {
  const Array2D<Sprite> sprites = amulet.GetCaseGridImgs();
  for (Cell cell : sprites.Cells()) cells[cell]->SetSprite(sprites[cell]);
}

void HaniwaView::SetDisplay(const HaniwaInfo& haniwa) {
  head->SetSprite(haniwa.HeadData()->GetSkinSprite());
  body->SetSprite(haniwa.BodyData()->GetSkinSprite());
}

}  // namespace game
