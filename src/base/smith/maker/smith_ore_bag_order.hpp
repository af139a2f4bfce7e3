#pragma once

#include <vector>

#include "core/game.hpp"

namespace game {

class OreData;
class smithGimloOreBag;

/// Makes the `CustomButton` beside it cycle through the orders of the smith's ore bag.
class smithGimloOreBagOrder final : public Component {
 public:
  enum class OrderMode { Get, Enchant, DigPower };

  Ref<Label> label;
  Ref<game::smithGimloOreBag> smithGimloOreBag;

  /// The real ores from the lowest up; equal ones stay in the table's order.
  static std::vector<const OreData*> Ordered(OrderMode mode);
  void OnClickButton();

 protected:
  void OnFirstFrame() override;

 private:
  void ShowMode();

  OrderMode orderMode_ = OrderMode::Get;
};

}  // namespace game
