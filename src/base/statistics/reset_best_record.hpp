#pragma once

#include "menu/framework/building_menu_sub_window.hpp"

namespace game {

class CustomButton;
class CustomButtonLongPress;
class statisticsSlot;

/// Asks whether to erase the best time to the bottom.
class resetBestRecordWindow final : public BuildingMenuSubWindow {
 public:
  Ref<CustomButton> backButton;
  Ref<CustomButtonLongPress> decideButton;
  Ref<statisticsSlot> besttimeSlot;

  void OnFirstFrame() override;

 private:
  void Erase();
};

/// The hidden way to that window: many quick taps on the best time.
class resetBestRecord final : public Component {
 public:
  static constexpr int kRequiredTaps = 20;

  Ref<resetBestRecordWindow> window;
  Ref<Node> clickOb;

  void OnFirstFrame() override;

 private:
  void OnTap();
  Routine ForgetTaps();

  int clickCount_ = 0;
  RoutineHandle zeroCor_;
};

}  // namespace game
