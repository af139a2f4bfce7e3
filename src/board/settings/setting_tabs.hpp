#pragma once

#include "board/settings/setting_menu_sub.hpp"

namespace game {

class CustomButton;
class playerArrowInput;
class playerUIPos;
class RadioButtonGroup;

/// How digging looks.
class settingDig : public SettingMenuSub {
 public:
  Ref<Toggle> itemGetAnimSkipToggle;
  Ref<Toggle> richDigEffectToggle;
  Ref<Toggle> damageTextOnToggle;
  /// Holds the four below.
  Ref<CanvasGroup> damageTextDetailCanvasGroup;
  Ref<Toggle> damageTextSizeLimitToggle;
  Ref<RadioButtonGroup> damageTextSeparateRadioButtonGroup;
  Ref<Slider> damateTextTimeSlider;
  /// Its text has a variable "Value".
  Ref<Label> damageTextTimeLocStrEvent;

  void InitSet() override;
};

/// The controls and the frame rate.
class settingGeneral : public SettingMenuSub {
 public:
  Ref<Toggle> skeltonUIToggle;
  /// Holds the two below.
  Ref<CanvasGroup> skeltonUIDetailCanvasGroup;
  Ref<Slider> skeltonUITimeSlider;
  /// Its text has a variable "Value".
  Ref<Label> skeltonUITimeLocStrEvent;
  Ref<Toggle> highPerformanceToggle;
  Ref<Slider> uiPosSlider;
  Ref<game::playerUIPos> playerUIPos;
  Ref<game::playerArrowInput> playerArrowInput;
  /// Turns see-through while the controls behind it are being moved.
  Ref<CanvasGroup> subBoardMenuCanvasGroup;

  void InitSet() override;

 private:
  void ShowControlsBehind();
};

/// Sound, language, and the windows for new finds.
class settingSound : public SettingMenuSub {
 public:
  Ref<Slider> soundSlider;
  Ref<Slider> bgmSlider;
  Ref<CustomButton> languageButton;
  /// The nodes of these two have canvas groups.
  Ref<Toggle> skipGetAmuletToggle;
  Ref<Toggle> skipGetVesselToggle;

  void InitSet() override;
  void OnEnable() override;
};

}  // namespace game
