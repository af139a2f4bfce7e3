#pragma once

#include "engine/ui/toggle.hpp"
#include "workshop/haniwa/fusion/haniwa_fusion.hpp"
#include "workshop/haniwa/haniwa_screens.hpp"

namespace game {

class CustomButtonLongPress;
class enhanceHaniwaAnimWindow;
class enhanceHaniwaMaterial;
class enhanceHaniwaTarget;

/// The list from which the target or one material of a fusion is picked.
class enhanceHaniwaSubMenu final : public HaniwaMenuSub {
 public:
  /// What the list is opened for.
  struct ListInfo {
    Condition inListConditions;
    /// Gets null when the player decides with nothing picked.
    std::function<void(HaniwaPtr)> onSelectHaniwaMethod;
    /// Whether that is offered.
    bool unselectIsActive = false;
    /// Which of the listed may be decided on; all when it is empty.
    Condition checkDecideButtonInteractable;
    /// Null when the target itself is being picked.
    HaniwaPtr targetHaniwaInfo;
  };

  LocString selectLocString;
  LocString removeLocString;
  /// Lists only haniwa with both of the target's parts.
  Ref<Toggle> sameHaniwaToggle;

  void SetListInfo(ListInfo info) { info_ = std::move(info); }
  void InitSet() override;
  void OpenMenu() override;

 protected:
  Condition GetInListConditions() const override;
  void SlotSelected() override;
  void SlotUnselected() override;
  void OnClickDecide() override;

 private:
  ListInfo info_;
};

/// The screen on which haniwa are fused into one to raise its level.
class enhanceHaniwaMenu final : public HaniwaMenuMain {
 public:
  Ref<game::enhanceHaniwaTarget> enhanceHaniwaTarget;
  Ref<game::enhanceHaniwaMaterial> enhanceHaniwaMaterial;
  Ref<CustomButtonLongPress> decideButton;
  Ref<game::enhanceHaniwaAnimWindow> enhanceHaniwaAnimWindow;
  /// Its variable "Max" is the cap.
  Ref<Label> lvLimitLocStrEvent;

  void InitSet() override;
  void OpenMenu() override;

  const HaniwaFusion& Fusion() const { return fusion_; }
  void UpdateDisplay();
  /// These two open the list.
  void PickTarget();
  void PickMaterial(int index);

 private:
  void OpenList(enhanceHaniwaSubMenu::ListInfo info);
  void OnSelectTarget(HaniwaPtr haniwa);
  void OnSelectMat(int index, HaniwaPtr haniwa);
  void OnClickDecide();

  HaniwaFusion fusion_;
};

}  // namespace game
