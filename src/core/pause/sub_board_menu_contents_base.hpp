#pragma once

#include "core/game.hpp"

namespace game {

/// One page of a pause menu. The game is stopped while it shows, so it animates on real time.
class SubBoardMenuContentsBase : public Component {
 public:
  /// Once, when the page's menu first opens.
  virtual void InitSet() = 0;
  virtual void OpenWindow() { GetNode().SetActive(true); }
  virtual void CloseWindow() { GetNode().SetActive(false); }
};

}  // namespace game
