#pragma once

#include "menu/framework/building_menu_base.hpp"
#include "state/ground/stage_mode.hpp"

namespace game {

class CustomButtonLongPress;

/// The menu of one ground. While that ground is in play it offers to make it anew, and otherwise
/// to move there. Both happen behind a fade, during which the ground is dropped and loaded again.
class buildingMenuGroundMakerBase : public BuildingMenuBase {
 public:
  Ref<Node> createWindow;
  Ref<CustomButtonLongPress> createButton;
  Ref<Node> moveWindow;
  Ref<CustomButtonLongPress> moveButton;

  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  virtual StageMode targetStageMode() const = 0;

  void OnClickCreate();
  void OnClickMove();

 protected:
  virtual void SetCreateWindow() {}
  virtual void SetMoveWindow() {}
  virtual Routine BeforeCreateEvent();
  virtual Routine BeforeCreateEventUnique() = 0;
  virtual void CreateMethod();
  virtual Routine BeforeMoveEvent();
  virtual void MoveMethod();

 private:
  Routine EventCommon(const char* titleKey, Routine beforeEventCor, Action uniqueAction);
  void ChangeGround(const Action& uniqueAction);
};

}  // namespace game
