#pragma once

#include <array>

#include "core/data/ranks.hpp"
#include "core/pause/sub_board_menu_contents_base.hpp"

namespace game {

class equipDetailButtons;
class equipWindowSlot;

/// The pause page that shows the two gimlo sets, with either their enchants or their stats.
class subContetnsEquipGimlo : public SubBoardMenuContentsBase {
 public:
  std::array<Ref<equipWindowSlot>, kEquipNumberCount> equipWindowSlots;
  Ref<equipDetailButtons> detailButtons;

  void InitSet() override;
  void OpenWindow() override;
  void CloseWindow() override;

 private:
  void DrawCards();
  /// The help button goes with the stats, and the order button with the enchants.
  void ShowButtons();
};

}  // namespace game
