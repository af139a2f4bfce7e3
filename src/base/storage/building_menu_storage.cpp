/*
 * Runs the storage menu: a page of shelf buttons, each of which opens its own list in place of the
 * buttons. UpdateShelves renews locks and counts when the page opens and when a list closes, so
 * what was thrown away inside a list shows on return. activeList_ holds the open list and is empty
 * while no list is open; OpenList and CloseList change it together with the manager's back action,
 * so the two must stay paired.
 */
#include "base/storage/building_menu_storage.hpp"

#include <utility>

#include "base/storage/storage_lists.hpp"
#include "core/buttons/custom_button.hpp"
#include "engine/text/label.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/ruin_finds.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

using Kind = buildingMenu_Storage::Kind;

bool IsUnlocked(Kind kind) {
  switch (kind) {
    case Kind::Haniwa:
      return HasMetHaniwa();
    case Kind::OreTreeCase:
      return SaveManager::saveDataGeneral->oreTreeUnlocked;
    case Kind::Amulet:
      return SaveManager::saveDataGeneral->amuletUnlocked;
    default:
      return true;
  }
}

int CountOf(Kind kind) {
  switch (kind) {
    case Kind::Gimlo:
      return GeneralBagGimlo::GetContentsSum();
    case Kind::GimloCase:
      return GeneralBagGimloCase::GetContentsSum();
    case Kind::Haniwa:
      return GeneralBagHaniwa::GetContentsSum();
    case Kind::OreTreeCase:
      return GeneralBagOreTreeCase::GetContentsSum();
    case Kind::Amulet:
      return GeneralBagAmulet::GetContentsSum();
    // Ores land here, but their shelf has no count label, so UpdateShelves never asks for this 0.
    default:
      return 0;
  }
}

}  // namespace

void buildingMenu_Storage::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  for (const Shelf& shelf : shelves) Connect(*shelf.button, *shelf.list);
  Connect(*sortTrashButton, *gimloCaseSortTrash);
}

void buildingMenu_Storage::Connect(CustomButton& button, StorageList& list) {
  list.InitSet();
  // The handler runs long after this call, so it captures its own Ref by value.
  button.OnClickListener.Subscribe(this, [this, list = Ref(list)] { OpenList(*list); });
}

void buildingMenu_Storage::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  UpdateShelves();
}

void buildingMenu_Storage::SwitchStats() {
  if (activeList_) return CloseList();
  buttonParent->SetActive(!buttonParent->IsActive());
}

void buildingMenu_Storage::UpdateShelves() {
  for (const Shelf& shelf : shelves) {
    const bool unlocked = IsUnlocked(shelf.kind);
    shelf.button->SetInteractable(unlocked);
    shelf.lockOb->SetActive(!unlocked);
    if (!shelf.countText) continue;
    shelf.countText->SetVariable("Count", CountOf(shelf.kind)).GetNode().SetActive(unlocked);
  }
}

void buildingMenu_Storage::OpenList(StorageList& list) {
  activeList_ = list;
  manager->ChangeBackButtonAction([this] { CloseList(); });
  list.Open();
  buttonParent->SetActive(false);
}

void buildingMenu_Storage::CloseList() {
  manager->RevertBackButtonAction();
  // Needs an open list, since the old value is dereferenced at once. activeList_ is already empty
  // when Close runs.
  std::exchange(activeList_, nullptr)->Close();
  buttonParent->SetActive(true);
  UpdateShelves();
}

}  // namespace game
