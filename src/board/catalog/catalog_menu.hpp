#pragma once

#include "core/pause/sub_board_menu_base.hpp"

namespace game {

/// The catalog. Three of its pages are locked until the player has something to find on them.
class subBoardMenu_Dictionary : public SubBoardMenuBase {
 public:
  Ref<CustomButton> oreGroupButton;
  Ref<CustomButton> haniwaButton;
  Ref<CustomButton> totemButton;

  std::string LocTableLabel() const override;
  void OpenMenu() override;
};

/// An entry of the catalog's string table.
LocString CatalogText(std::string key);

}  // namespace game
