/*
 * Switches a buy button between a price, the maximum and a blank, setting text, hint and usability
 * together.
 */
#include "base/shop_parts/buy_button.hpp"

#include "base/shop_parts/shop_texts.hpp"
#include "core/buttons/long_press_button.hpp"
#include "engine/text/label.hpp"

namespace game {

void BuyButton::ShowPrice(int price, bool affordable) {
  priceText->SetText(PriceText(price));
  holdHint->SetActive(true);
  button->SetInteractable(affordable);
}

void BuyButton::ShowMax() {
  // Comes first because it clears the text that is set next.
  ShowNothing();
  priceText->SetText(LocString("Building_Upgrade", "Max"));
}

void BuyButton::ShowNothing() {
  priceText->SetText("");
  holdHint->SetActive(false);
  button->SetInteractable(false);
}

}  // namespace game
