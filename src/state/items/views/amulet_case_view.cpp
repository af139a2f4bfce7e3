/*
 * Fills the views of an amulet's grid and of its ores. `Show` resets all that it displays, so one
 * view can be used for different amulets in turn.
 */
#include "state/items/views/amulet_case_view.hpp"

#include "core/data/ore/ore_data.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {

void AmuletCaseView::Show(const AmuletInfo& amulet) {
  grid->SetDisplay(amulet);
  for (Cell cell : gridStatTexts.Cells()) {
    const AmuletInfo::CaseGridInfo& info = amulet.GetCaseGridInfo(cell);
    const bool marked = AmuletInfoExt::IsStatTile(info.gridType);
    // Other tiles get an empty text, which wipes the mark of an amulet shown before.
    gridStatTexts[cell]->SetText(marked ? AmuletStatExt::GetStatImgStr(info.targetStat) : "");
  }
}

void AmuletCaseView::ShowCursedTiles(const AmuletInfo& amulet) {
  for (Cell cell : amulet.effectTilePosList) {
    // Changes only the tile pictures and leaves the stat marks alone.
    grid->cells[cell]->SetSprite(AmuletCreateInfos::Entity().gridImgCurse);
  }
}

void AmuletMaterialsView::Show(const AmuletInfo& amulet) {
  const std::vector<int>& ores = amulet.materialOresIDList;
  for (size_t i = 0; i < oreImgs.size(); ++i) {
    // Goes by image, not by ore: with 3 ores and 5 images the last 2 are hidden, and ores beyond
    // the last image aren't shown.
    oreImgs[i]->GetNode().SetActive(i < ores.size());
    if (i < ores.size()) oreImgs[i]->SetSprite(OreDataList::Get(ores[i])->oreSprite);
  }
}

}  // namespace game
