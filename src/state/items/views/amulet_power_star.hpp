#pragma once

#include <vector>

#include "core/game.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

/// An amulet's power bar: the greater its full power, the longer the bar, and the fill shows the
/// power that it has now. The stars light up at full power.
class amuletPowerStar : public Component {
 public:
  static constexpr float kShortestBar = 200;
  static constexpr float kLongestBar = 500;

  void SetDisplay(const AmuletInfo& amuletInfo);

  Ref<Node> mask;
  /// Uncovers `litBar`, which is as long as `mask`, from the left.
  Ref<Node> starMask;
  Ref<Node> litBar;
  std::vector<Ref<Image>> starImgs;
};

}  // namespace game
