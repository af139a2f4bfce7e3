#pragma once

#include <array>

#include "engine/audio/audio_clip.hpp"
#include "state/inventory/equip_slots.hpp"
#include "workshop/haniwa/haniwa_screens.hpp"

namespace game {

class haniwaSlotDisplay;
class setHaniwaMenu;

/// One haniwa slot. A press opens the list for it, once an upgrade has opened the slot.
class setHaniwaSection final : public Component {
 public:
  Ref<Node> setOb;
  Ref<Node> unsetOb;
  Ref<Node> lockOb;
  Ref<game::haniwaSlotDisplay> haniwaSlotDisplay;

  void InitSet(setHaniwaMenu& menu, HaniwaSetInfo::SlotIndex slotIndex);
  void CheckUnlock();
  void SetDisplay();

 private:
  void OnClickSection();

  Ref<setHaniwaMenu> menu_;
  HaniwaSetInfo::SlotIndex slotIndex_{};
};

/// The haniwa that go with the player.
class setHaniwaMenu final : public HaniwaMenuMain {
 public:
  std::array<Ref<setHaniwaSection>, HaniwaSetInfo::SlotSum> setHaniwaSections;

  void InitSet() override;
  void OpenMenu() override;
  void UpdateSetSections();
  void OnClickSection(HaniwaSetInfo::SlotIndex slot);
};

/// Fills one slot with the haniwa picked, or empties it when none is.
class setHaniwaSubMenu final : public HaniwaMenuSub {
 public:
  HaniwaSetInfo::SlotIndex targetSlotIndex{};
  LocString equipLocString;
  LocString removeLocString;
  AudioClip setSound;
  AudioClip unsetSound;

  void CloseMenu() override;

 protected:
  Condition GetInListConditions() const override;
  void SlotSelected() override { ShowDecideButton(true, equipLocString); }
  void SlotUnselected() override;
  void OnClickDecide() override;
};

}  // namespace game
