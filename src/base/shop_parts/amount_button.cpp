/*
 * Steps through a fixed list of amounts, one for each click, and shows the present one.
 */
#include "base/shop_parts/amount_button.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"

namespace game {

void AmountButton::InitSet() {
  GetNode().Require<CustomButton>().OnClickListener.Subscribe(this, &AmountButton::OnClickButton);
  UpdateText();
}

void AmountButton::UpdateText() { numText->SetText(prefix_ + std::to_string(GetNum())); }

void AmountButton::OnClickButton() {
  SoundManager::PlaySubButton();
  // The last amount wraps to the first: with 5 amounts, (4 + 1) % 5 = 0.
  numIndex_ = (numIndex_ + 1) % nums_.size();
  UpdateText();
}

}  // namespace game
