#pragma once

#include <array>

#include "core/pause/sub_board_menu_contents_base.hpp"
#include "state/inventory/equip_slots.hpp"

namespace game {

class haniwaSlotDisplay;
class totemStatsDisplay;

/// The pause page that shows the equipped haniwa.
class subContetnsEquipHaniwa : public SubBoardMenuContentsBase {
 public:
  std::array<Ref<haniwaSlotDisplay>, HaniwaSetInfo::SlotSum> haniwaSlotDisplays;
  /// Lie over the empty slots.
  std::array<Ref<Node>, HaniwaSetInfo::SlotSum> coverObs;

  void InitSet() override {}
  void OpenWindow() override;
};

/// The pause page that shows the totems that are set.
class subContetnsEquipTotem : public SubBoardMenuContentsBase {
 public:
  std::array<Ref<totemStatsDisplay>, TotemSetInfo::SetSlotSum> totemStatsDisplays;
  /// Lie over the empty slots.
  std::array<Ref<Node>, TotemSetInfo::SetSlotSum> covers;

  void InitSet() override {}
  void OpenWindow() override;
};

}  // namespace game
