/*
 * Turns coin gains into whole coins and adds them to the run's counter or, on the surface, to the
 * inventory.
 */
#include "player/hud/coins/ground_coin_ui.hpp"

#include "core/widgets/value_anim_text.hpp"
#include "engine/text/label.hpp"
#include "player/hud/bag/get_item_display.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {

void groundCoinPlusAnim::PlusText(int plus) {
  // Killing the fade also holds off the reset at its end, so the sum goes on: 5 and then 3 show
  // "+8".
  fadeTween_.Kill();
  value_ = CappedSum(value_, plus);
  plusText->SetText("+" + std::to_string(value_)).SetAlpha(1);
  fadeTween_ =
      FadeTo(plusText, 0, 0.7f).Delayed(2).LinkTo(*this).OnComplete([this] { value_ = 0; });
}

void groundCoinUI::InitSet() { valueText->InitSet(0); }

void groundCoinUI::EnterGround() {
  GroundUIBase::EnterGround();
  valueText->SetValue(0, false);
}

void groundCoinUI::GetCoin(float value) {
  float multi = 1;
  OnGetCoinListener.Raise(multi);
  const float gain = multi * value + valueFraction_;
  const int coins = FloorToInt(gain);
  // Two gains of 2.5 pay 2 and then 3. The rest also survives a new run.
  valueFraction_ = gain - std::floor(gain);
  if (inGround) {
    valueText->ChangeValue(coins);
    groundCoinPlusAnim->PlusText(coins);
  } else {
    GeneralBagCoin::AddCoin(coins);
  }
  getItemDisplay::Entity().GetDisplay(getItemDisplay::GetItemType::Coin);
}

int groundCoinUI::bagCoinValue() const { return valueText->Value(); }

}  // namespace game
