/*
 * Offers the payments for a re-roll and passes the price of the new roll on to
 * `completeCreateMenu`. `Open` refreshes labels and buttons from the current stocks; a paid choice
 * ends in `Resmith`, which starts the roll and closes the window. Only the coin route raises the
 * price, while the other two hand on `preCoinValue_` unchanged.
 */
#include "base/smith/result/resmith_window.hpp"

#include <fmt/format.h>

#include "base/smith/result/complete_create_menu.hpp"
#include "board/services/ads_manager.hpp"
#include "core/buttons/custom_button.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {

void resmithWindow::InitSet() {
  BuildingMenuSubWindow::InitSet();
  coinButton->OnClickListener.Subscribe(this, &resmithWindow::OnClickCoin);
  hammerButton->OnClickListener.Subscribe(this, &resmithWindow::OnClickHammer);
  adButton->OnClickListener.Subscribe(this, &resmithWindow::OnClickAd);
  backButton->OnClickListener.Subscribe(this, [this] { CloseWindow(); });
}

void resmithWindow::Open(int preCoinValue) {
  preCoinValue_ = preCoinValue;
  OpenWindow();

  coinText->SetText(fmt::format("<sprite=0>{}", nextCoinResmithValue()));
  coinButton->SetInteractable(GeneralBagCoin::HaveEnoughCoin(nextCoinResmithValue()));

  const int hammers = GeneralBagResmithHammer::GetCount();
  hammerCountLocStrEvent->SetVariable("Count", hammers);
  hammerButton->SetInteractable(hammers > 0);

  const bool adReady = AdsManager::Entity().adsReward->IsReady();
  // The label tells only whether an ad is ready; the button also needs a remaining ad re-roll.
  adLocStrEvent->SetText(adReady ? adLocString : adNoLocString);
  adButton->SetInteractable(adReady && completeCreateMenu->adResmithCount > 0);
}

int resmithWindow::nextCoinResmithValue() const {
  // Doubles the last price up to the cap: 500 becomes 1000, while 6,000,000 stops at 9,999,999.
  return CappedSum(preCoinValue_, preCoinValue_, kMaxCoinValue);
}

void resmithWindow::OnClickCoin() {
  GeneralBagCoin::UseCoin(nextCoinResmithValue());
  Resmith(nextCoinResmithValue());
}

void resmithWindow::OnClickHammer() {
  GeneralBagResmithHammer::Use();
  Resmith(preCoinValue_);
}

void resmithWindow::OnClickAd() {
  AdsManager::Entity().adsReward->ShowRewardAd(
      [this](bool completed) { AfterRewardAd(completed); });
}

void resmithWindow::AfterRewardAd(bool completed) {
  // An ad that was not completed uses up none of the remaining ad re-rolls.
  if (!completed) return;
  --completeCreateMenu->adResmithCount;
  Resmith(preCoinValue_);
}

void resmithWindow::Resmith(int coinValue) {
  completeCreateMenu->DoResmith(coinValue);
  CloseWindow();
}

}  // namespace game
