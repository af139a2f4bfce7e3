#pragma once

#include <array>
#include <vector>

#include "menu/framework/building_menu_base.hpp"

namespace game {

class CustomButton;
class HaniwaMenuMain;

/// The menu in which haniwa are equipped, fused and given another bonus enchant.
class buildingMenu_Haniwa final : public BuildingMenuBase {
 public:
  struct Content {
    Ref<CustomButton> button;
    Ref<HaniwaMenuMain> screen;
    /// Empty for a content that is always open.
    Ref<Node> lockOb;
  };

  /// The start screen, hidden while a content is open.
  std::vector<Ref<Node>> startObjs;
  Content slots;
  Content enhance;
  Content coinSmith;

  std::string LocTableLabelBase() const override { return "Haniwa"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void CloseMenu() override;
};

}  // namespace game
