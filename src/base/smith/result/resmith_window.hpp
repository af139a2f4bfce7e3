#pragma once

#include "engine/locale/loc_string.hpp"
#include "menu/framework/building_menu_sub_window.hpp"

namespace game {

class completeCreateMenu;
class CustomButton;

/// The three ways to pay for a re-roll: twice the coins, a hammer, or an ad.
class resmithWindow final : public BuildingMenuSubWindow {
 public:
  static constexpr int kMaxCoinValue = 9'999'999;

  Ref<CustomButton> coinButton;
  Ref<CustomButton> hammerButton;
  Ref<CustomButton> adButton;
  Ref<CustomButton> backButton;
  Ref<game::completeCreateMenu> completeCreateMenu;
  Ref<Label> coinText;
  /// Has the variable "Count".
  Ref<Label> hammerCountLocStrEvent;
  Ref<Label> adLocStrEvent;
  LocString adLocString;
  LocString adNoLocString;

  void InitSet() override;
  /// Takes the coin price of the roll that is on show.
  void Open(int preCoinValue);
  int nextCoinResmithValue() const;

 private:
  void OnClickCoin();
  void OnClickHammer();
  void OnClickAd();
  void AfterRewardAd(bool completed);
  void Resmith(int coinValue);

  int preCoinValue_ = 0;
};

}  // namespace game
