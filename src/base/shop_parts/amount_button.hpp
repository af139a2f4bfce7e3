#pragma once

#include <string>
#include <vector>

#include "core/game.hpp"

namespace game {

/// Makes the button beside it step through the amounts that one tap of a shop moves. The choice
/// lasts until the game is quit.
class AmountButton : public Component {
 public:
  Ref<Label> numText;

  void InitSet();
  int GetNum() const { return nums_[numIndex_]; }
  void UpdateText();
  void OnClickButton();

 protected:
  AmountButton(std::vector<int> nums, std::string prefix)
      : nums_(std::move(nums)), prefix_(std::move(prefix)) {}

 private:
  std::vector<int> nums_;
  std::string prefix_;
  size_t numIndex_ = 0;
};

class oreShopNumButton final : public AmountButton {
 public:
  oreShopNumButton() : AmountButton({1, 5, 10, 100, 1000}, "×") {}
};

class endOrbShopNumButton final : public AmountButton {
 public:
  endOrbShopNumButton() : AmountButton({1, 5, 10, 100}, "×<size=70>") {}
};

}  // namespace game
