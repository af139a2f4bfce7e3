#pragma once

#include "core/game.hpp"

namespace game {

class CustomButtonLongPress;

/// The long-press button of an upgrade, which shows the price of the next level.
class BuyButton final : public Component {
 public:
  Ref<CustomButtonLongPress> button;
  Ref<Label> priceText;
  /// Says that the button is to be held.
  Ref<Node> holdHint;

  void ShowPrice(int price, bool affordable);
  /// There is no further level.
  void ShowMax();
  /// Unusable and without any text.
  void ShowNothing();
};

}  // namespace game
