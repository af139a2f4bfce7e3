#pragma once

#include "core/pause/sub_board_menu_contents_base.hpp"

namespace game {

/// The pause page with the map of the current ground. Its node holds `mapCreate` and the controls.
class subContentsMap : public SubBoardMenuContentsBase {
 public:
  void InitSet() override;
  void OpenWindow() override;
};

}  // namespace game
