#pragma once

#include <vector>

#include "menu/framework/building_menu_base.hpp"

namespace game {

class CustomButton;
class StorageList;

/// Shows what the player owns, kind by kind, and throws things away.
class buildingMenu_Storage : public BuildingMenuBase {
 public:
  enum class Kind { Gimlo, GimloCase, Ore, Haniwa, OreTreeCase, Amulet };

  struct Shelf {
    Kind kind;
    Ref<CustomButton> button;
    /// Empty for the ores.
    Ref<Label> countText;
    Ref<Node> lockOb;
    Ref<StorageList> list;
  };

  Ref<Node> buttonParent;
  std::vector<Shelf> shelves;
  Ref<CustomButton> sortTrashButton;
  Ref<StorageList> gimloCaseSortTrash;

  std::string LocTableLabelBase() const override { return "Storage"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  /// A development aid: hides or shows the buttons; showing them puts every list away.
  void SwitchStats();

 private:
  void Connect(CustomButton& button, StorageList& list);
  void UpdateShelves();
  void OpenList(StorageList& list);
  void CloseList();

  Ref<StorageList> activeList_;
};

}  // namespace game
