#pragma once

#include <functional>

#include "core/pause/sub_board_menu_base.hpp"

namespace game {

class BuildingMenuManager;
class CustomButtonLongPress;

/// A warp home for watching an ad.
class settingWarp : public Component {
 public:
  /// Warps the player home without a further ad, and calls its argument once the screen is dark.
  std::function<void(Action afterFadeMethod)> warpHome;
  /// The whole offer, around the two below.
  Ref<Node> explaTextOb;
  Ref<CustomButtonLongPress> warpButton;
  /// Takes the button's place while no ad is loaded.
  Ref<Node> whileReadyOb;
  /// Takes the button's place on the surface, where a warp home would go nowhere.
  Ref<Node> atHomeOb;
  /// Whether the player stands on the surface.
  std::function<bool()> atHome;
  Ref<BuildingMenuManager> buildingMenuManager;

  void SetReadyStats();
  void OpenMenu() { SetReadyStats(); }
  void Warp();

  void OnFirstFrame() override;

 private:
  void ShowAd();
};

/// The pause menu of the equipment pages, the map and the warp home.
class subBoardMenu_Item : public SubBoardMenuBase {
 public:
  Ref<game::settingWarp> settingWarp;
  Ref<CustomButton> equipHaniwaButton;
  Ref<CustomButton> equipTotemButton;

  std::string LocTableLabel() const override { return "TopMenu_Item"; }
  void OpenMenu() override;
};

}  // namespace game
