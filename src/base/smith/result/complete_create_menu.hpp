#pragma once

#include "base/smith/result/gimlo_roll.hpp"
#include "core/game.hpp"

namespace engine {
class Toggle;
}

namespace game {

class createGimloMenu;
class CustomButton;
class gimloCreateAnim;
class gimloCreateInfo;
class resmithWindow;

/// Rolls the gimlo, shows it, and lets the player take it or roll again. Until it is taken the best
/// roll so far is parked in the save, from where the next start returns it to the bag.
class completeCreateMenu final : public Component {
 public:
  Ref<game::createGimloMenu> createGimloMenu;
  Ref<game::gimloCreateAnim> gimloCreateAnim;
  Ref<game::gimloCreateInfo> gimloCreateInfo;
  Ref<CustomButton> resmithButton;
  Ref<CustomButton> getButton;
  Ref<game::resmithWindow> resmithWindow;
  Ref<Toggle> speedAnimToggle;

  /// Set it before `OpenMenu`.
  bool fullSetMode = false;
  /// The re-rolls for an ad that are left in this creation.
  int adResmithCount = 0;

  /// The setting that shortens the animation.
  static bool& SpeedCreateMode();

  /// Starts a creation for which `coinValue` has been paid.
  void OpenMenu(gimloInfoCreater::GimloMaterialInfo material, int coinValue);
  /// Rolls again; the next re-roll for coins costs twice `coinValue`.
  void DoResmith(int coinValue);
  void EndCreateAnim();
  void OnClickGet();
  void OnClickResmith();

 protected:
  void OnFirstFrame() override;

 private:
  void MenuOpenMethod(int coinValue, bool enchaNotZero);
  void ParkRoll();
  void HideResult();
  void CloseMenu();

  gimloInfoCreater::GimloMaterialInfo gimloMaterialInfo_;
  GimloPtr getGimloInfo_;
  int preCoinValue_ = 0;
  int enchantCountTarget_ = gimloInfoCreater::kFreeEnchantCount;
  bool firstTry_ = false;
};

}  // namespace game
