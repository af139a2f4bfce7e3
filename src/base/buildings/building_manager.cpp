/*
 * Tracks which building the player stands at. Each player move runs CheckPos, which keeps, leaves
 * or changes the target; the target in turn drives the name plate and the enter mode of the arrow
 * input. A click on the enter button opens the target's menu, so `targetBuilding_` is the state
 * that links movement to menus.
 */
#include "base/buildings/building_manager.hpp"

#include "base/buildings/building_base.hpp"
#include "core/buttons/custom_button.hpp"
#include "menu/framework/building_menu_base.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/player_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

// The enter button and the building nodes must be in place by now: children added later are not
// picked up.
void BuildingManager::InitSet() {
  for (const Node* child : buildingParent->Children()) {
    buildings_.emplace_back(child->Require<BuildingBase>())->InitSet();
  }
  enterButton->OnClickListener.Subscribe(this, &BuildingManager::OnClickEnter);
  PlayerManager::Entity().AfterPlayerMoveListener.Subscribe(this, &BuildingManager::CheckPos);
}

void BuildingManager::CheckPos(Cell pos) {
  const bool onSurface = pos.y == 0;
  // Staying inside the same area changes nothing, so the plate and greeting do not restart at each
  // step.
  if (targetBuilding_ && onSurface && targetBuilding_->PosIsInArea(pos.x)) return;
  // Leaves the old building before looking for a new one. With default areas, a step from column 7
  // to 8 leaves the building at 6 and enters the one at 9.
  ExitArea();
  if (!onSurface) return;

  for (const Ref<BuildingBase>& building : buildings_) {
    // Skips hidden buildings, which may share a column with a visible one.
    if (!building->GetNode().IsActive() || !building->PosIsInArea(pos.x)) continue;
    TutorialManager::PlayTutorial(TutorialName::EnterBuilding, 0.5f);
    return EnterArea(*building);
  }
}

void BuildingManager::EnterArea(BuildingBase& building) {
  targetBuilding_ = building;
  building.EnterArea();
  playerArrowInput->ChangeEnterMode(true);
}

void BuildingManager::ExitArea() {
  if (!targetBuilding_) return;
  targetBuilding_->ExitArea();
  targetBuilding_ = nullptr;
  playerArrowInput->ChangeEnterMode(false);
}

void BuildingManager::OnClickEnter() {
  if (!targetBuilding_) return;
  buildingMenuManager->OpenMenu(*targetBuilding_->menu);
  // Clears the badge for a newly built building, now that its menu has been opened.
  targetBuilding_->OnOpenMenu();
}

}  // namespace game
