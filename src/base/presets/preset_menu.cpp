/*
 * Shows the presets in pages of four cards and opens a window to register or use one. Each card
 * works out its preset from its place and the menu's current page, so turning the page just
 * redraws the same cards. The windows call back into UpdateSlotsDisplay and SlotActionAnim after
 * they have acted.
 */
#include "base/presets/preset_menu.hpp"

#include "base/presets/preset_windows.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/motion/tween_method.hpp"
#include "core/widgets/radio_button.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/myset_manager.hpp"

namespace game {

void mysetSlot::InitSet(int slotIndex, buildingMenu_Myset& menu) {
  slotIndex_ = slotIndex;
  menu_ = menu;
  // The preset index is worked out at the time of the tap, since the page may have changed after
  // this subscription.
  registerButton->OnClickListener.Subscribe(this, [this] { menu_->OnClickRegister(mysetIndex()); });
  useButton->OnClickListener.Subscribe(this, [this] { menu_->OnClickUse(mysetIndex()); });
}

int mysetSlot::mysetIndex() const {
  // Place 2 on page 1 gives 2 + 4 * 1 = 6; pages and places both count from 0.
  return slotIndex_ + buildingMenu_Myset::kSlotsPerPage * menu_->pageIndex();
}

void mysetSlot::UpdateDisplay() {
  const MysetInfo& myset = MysetManager::GetMySet(mysetIndex());
  const Loadout loadout = Loadout::Of(myset);
  // Takes the items as a generic array because gimlos and haniwas have their own pointer types and
  // totems are raw pointers.
  const auto mark = [this](const auto& icons, const auto& items) {
    for (size_t i = 0; i < icons.size(); ++i) icons[i]->SetColor(GetIconColor(items[i] != nullptr));
  };
  setnameText->SetText(myset.setName);
  mark(gimloIcons, loadout.gimlos);
  mark(haniwaIcons, loadout.haniwas);
  mark(totemIcons, loadout.totems);
  oreTreeCaseIcon->SetColor(GetIconColor(loadout.oreTreeCase != nullptr));
  amuletIcon->SetColor(GetIconColor(loadout.amulet != nullptr));
  // A preset without its first gimlo cannot be put on, so its use button is disabled.
  useButton->SetInteractable(loadout.IsUsable());
}

void buildingMenu_Myset::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  for (int i = 0; i < kSlotsPerPage; ++i) mysetSlots[i]->InitSet(i, *this);
  registerWindow->InitSetWindow(*this);
  useWindow->InitSetWindow(*this);
  // The starting page matches the initial value of pageIndex_.
  pageButtons->InitSet(0);
  pageButtons->OnPushButtonListener.Subscribe(this, [this](int page) {
    pageIndex_ = page;
    UpdateSlotsDisplay();
  });
}

void buildingMenu_Myset::OpenMenu() {
  // The cards are refreshed on every opening, as equipment may have left the bag since the last
  // one.
  UpdateSlotsDisplay();
  BuildingMenuBase::OpenMenu();
}

void buildingMenu_Myset::CloseMenu() {
  BuildingMenuBase::CloseMenu();
  // This runs on every close, even if no preset was used.
  playerEquipInfo::Entity().SetEquip(true);
}

void buildingMenu_Myset::UpdateSlotsDisplay() {
  for (const auto& slot : mysetSlots) slot->UpdateDisplay();
}

void buildingMenu_Myset::OnClickRegister(int mysetIndex) { registerWindow->Open(mysetIndex); }

void buildingMenu_Myset::OnClickUse(int mysetIndex) { useWindow->Open(mysetIndex); }

void buildingMenu_Myset::SlotActionAnim(int slotIndex) {
  // Expects the place on the page, from 0 to 3, not the preset index; at throws for anything
  // outside.
  TweenMethod::DoBeat(mysetSlots.at(slotIndex), 1.1f, 0.25f).Delayed(0.1f);
}

}  // namespace game
