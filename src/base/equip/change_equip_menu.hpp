#pragma once

#include "base/equip/equip_grid.hpp"
#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace game {

class bagGimloList;
class buildingMenu_Equip;
class CustomButton;
class gimloSlotDisplay;
class GimloView;

/// The gimlo that is in the slot being changed, on a card below the list that a tap unfolds.
class changeEquipCurrentInfo : public Component {
 public:
  static constexpr float kFoldedHeight = 130;
  static constexpr float kUnfoldHeight = 200;

  /// The list, which gives way to the card.
  Ref<Node> listRect;
  Ref<Node> openOb;
  Ref<game::gimloSlotDisplay> gimloSlotDisplay;
  Ref<Node> closeOb;
  Ref<GimloView> miniGimlo;
  Ref<Label> miniAtkText;

  void UpdateDisplay(EquipCell cell);
  void OnClickSlot();

 private:
  /// From 0, folded, to 1.
  void SetUnfolded(float amount);
  void EndListAt(float heightOfCard);

  bool opened_ = false;
  bool whileAnim_ = false;
};

/// The list from which a gimlo is put into one slot, or the slot is emptied.
class changeEquipMenu : public Component {
 public:
  Ref<CustomButton> actionButton;
  Ref<game::bagGimloList> bagGimloList;
  Ref<Node> listParent;
  Ref<game::changeEquipCurrentInfo> changeEquipCurrentInfo;
  AudioClip equipSound;

  void InitSet(buildingMenu_Equip& menu);
  void Open(EquipCell target);
  void Close();

 private:
  void SlotSelected();
  void SlotUnselected();
  void ShowAction(const char* key, bool shown, bool usable);
  void OnClickAction();

  Ref<buildingMenu_Equip> menu_;
  EquipCell target_;
};

}  // namespace game
