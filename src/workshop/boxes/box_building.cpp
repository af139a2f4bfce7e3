/*
 * Keeps the tent's picture, count and name in step with the treasure boxes in the bag. Both bag
 * events lead to one refresh that reads the bag afresh, so the tent keeps no count of its own that
 * could drift.
 */
#include "workshop/boxes/box_building.hpp"

#include "core/data/common/common_data.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "workshop/boxes/box_open_menu.hpp"

namespace game {

void building_BoxOpen::InitSet() {
  BuildingBase::InitSet();
  GeneralBagTreasureBox::OnAddBoxListener.Subscribe(this,
                                                    [this](int, BoxRank) { OnChangeBoxCount(); });
  GeneralBagTreasureBox::OnRemoveBoxListener.Subscribe(this, [this](int) { OnChangeBoxCount(); });
  OnChangeBoxCount();
}

void building_BoxOpen::OnChangeBoxCount() {
  const int count = GeneralBagTreasureBox::GetBoxCount();
  for (int i = 0; i < std::ssize(boxSRenderers); ++i) {
    // `GetBoxInfo` is asked just for indices below `count`; with 3 boxes, places 0 to 2 get
    // pictures and the rest are blanked.
    boxSRenderers[i]->SetSprite(i < count ? CommonData::Entity().GetTreasureBoxSprite(
                                                GeneralBagTreasureBox::GetBoxInfo(i).boxRank)
                                          : Sprite());
  }
  countText->SetVariable("Count", count);
  const bool big = buildingMenu_BoxOpen::IsBigBoxMode();
  bigChest->SetActive(big);
  boxParent->SetActive(!big);
  SetNameEntry(big ? "NameBig" : "Name");
}

}  // namespace game
