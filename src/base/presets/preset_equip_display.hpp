#pragma once

#include <array>

#include "base/presets/loadout.hpp"
#include "core/game.hpp"

namespace game {

class CaseView;
class GimloView;
class HaniwaView;

/// The picture of a whole equipment.
class mysetEquipDisplay final : public Component {
 public:
  template <class View>
  struct Slot {
    Ref<Node> empty;
    Ref<View> view;

    /// Shows the view or the empty look, and hands `filled` back.
    bool Show(bool filled) const {
      empty->SetActive(!filled);
      view->GetNode().SetActive(filled);
      return filled;
    }
  };

  std::array<Slot<GimloView>, Loadout::kGimloCount> gimloSlots;
  std::array<Slot<HaniwaView>, HaniwaSetInfo::SlotSum> haniwaSlots;
  std::array<Slot<Image>, TotemSetInfo::SetSlotSum> totemSlots;
  Slot<CaseView> oreTreeCaseSlot;
  /// Its image has a tinting material of its own.
  Slot<Image> amuletSlot;

  void SetDisplay(const Loadout& loadout);

 private:
  void SetAmulet(const AmuletInfo& amulet);
};

}  // namespace game
