#pragma once

#include <vector>

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/locale/loc_string.hpp"
#include "state/inventory/equip_slots.hpp"

namespace game {

class buildingMenu_Totem;
class CustomButton;
class ManualGridLayout;
class totemChangeMenu;
class totemStatsDisplay;

/// One kind of totem in the list; hidden until the player owns it. Its node carries a `Button`.
class changeTotemListSlot final : public Component {
 public:
  Ref<Image> totemImage;
  Ref<Image> lvImage;
  /// On a badge, its node's parent; its variable "Index" is the slot that the totem is set in.
  Ref<Label> setLocStrEvent;

  void InitSet(totemChangeMenu& menu, const TotemData* totem);
  void UpdateSlot();
  void SetSetText(int slot);

 private:
  void OnClickSlot();

  Ref<totemChangeMenu> menu_;
  const TotemData* setTotemData_ = nullptr;
  MonoTweenComplete monoTween_;
};

/// The grid of the owned totems.
class changeTotemList final : public Component {
 public:
  /// The slots are its node's children.
  Ref<ManualGridLayout> gridLayout;
  Template<changeTotemListSlot> slotTemplate;

  void InitSet(totemChangeMenu& menu);
  void UpdateList();

 private:
  std::vector<Ref<changeTotemListSlot>> slots_;
};

/// The screen on which a totem is picked for one slot, or taken out of it.
class totemChangeMenu final : public Component {
 public:
  Ref<game::totemStatsDisplay> totemStatsDisplay;
  Ref<game::changeTotemList> changeTotemList;
  Ref<CustomButton> decideButton;
  Ref<CustomButton> totemDicButton;
  /// Says that the enchant's name can be looked up.
  Ref<Node> dicMarkOb;
  LocString setLocString;
  LocString removeLocString;
  AudioClip setSound;
  AudioClip unsetSound;

  void InitSet(buildingMenu_Totem& menu);
  void OpenMenu(int slot);
  void CloseMenu() { GetNode().SetActive(false); }
  /// Null selects nothing.
  void SetTargetTotem(const TotemData* totem);

 private:
  bool SelectionIsInSlot() const {
    return selectedTotemData_ == TotemSetInfo::GetInfo(targetSlotIndex_);
  }
  void UpdateDecideButton();
  void OnClickDecide();

  Ref<buildingMenu_Totem> menu_;
  TotemSetInfo::SlotIndex targetSlotIndex_{};
  const TotemData* selectedTotemData_ = nullptr;
};

}  // namespace game
