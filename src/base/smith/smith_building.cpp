/*
 * Bars the smithy's entrance while the bag holds too many gimlo cases: `CheckCaseCount` refreshes
 * the flag and the warning, and `EnterArea` reads the flag to decide on the enter button.
 */
#include "base/smith/smith_building.hpp"

#include "base/buildings/building_manager.hpp"
#include "engine/text/label.hpp"
#include "player/input/player_arrow_input.hpp"
#include "state/inventory/general_bag_items.hpp"

namespace game {

void building_Smith::InitSet() {
  BuildingBase::InitSet();
  GeneralBagGimloCase::OnChangeGimlocaseCountListener.Subscribe(this,
                                                                &building_Smith::CheckCaseCount);
  // The listener reports later changes, so the count at the start is checked here.
  CheckCaseCount();
}

void building_Smith::EnterArea() {
  BuildingBase::EnterArea();
  if (caseCountIsOver_) buildingManager->playerArrowInput->EnterButtonSetEnable(false);
}

void building_Smith::ExitArea() {
  BuildingBase::ExitArea();
  // Runs whatever the count is; otherwise the button would stay off after the player leaves.
  buildingManager->playerArrowInput->EnterButtonSetEnable(true);
}

void building_Smith::CheckCaseCount() {
  const int count = GeneralBagGimloCase::GetContentsSum();
  // Exactly 2000 cases still pass; 2001 do not.
  caseCountIsOver_ = count > GimloCaseLimitCount;
  gimlocaseOverOb->SetActive(caseCountIsOver_);
  if (!caseCountIsOver_) return;
  gimlocaseOverText->SetVariable("Current", count).SetVariable("Max", GimloCaseLimitCount);
}

}  // namespace game
