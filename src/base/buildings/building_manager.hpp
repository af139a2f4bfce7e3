#pragma once

#include <vector>

#include "core/game.hpp"

namespace game {

class BuildingBase;
class BuildingMenuManager;
class CustomButton;
class playerArrowInput;

/// Follows the player along the surface row and offers the building in front of which they stand.
class BuildingManager : public Component {
 public:
  /// Every child carries a building. Where areas overlap, the earlier child wins.
  Ref<Node> buildingParent;
  Ref<game::playerArrowInput> playerArrowInput;
  Ref<CustomButton> enterButton;
  Ref<BuildingMenuManager> buildingMenuManager;

  void InitSet();
  /// Takes the cell that the player is about to move to.
  void CheckPos(Cell pos);
  void EnterArea(BuildingBase& building);
  /// These two do nothing without a target.
  void ExitArea();
  void OnClickEnter();

  const std::vector<Ref<BuildingBase>>& Buildings() const { return buildings_; }

 private:
  std::vector<Ref<BuildingBase>> buildings_;
  Ref<BuildingBase> targetBuilding_;
};

}  // namespace game
