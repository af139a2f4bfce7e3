#pragma once

#include <functional>

#include "core/game.hpp"
#include "state/save/save_data_setting.hpp"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace game {

/// One tab of the settings. Its controls show the saved values once, and from then on write every
/// change straight into the save object. Any callback may be empty.
class SettingMenuSub : public Component {
 public:
  virtual void InitSet() = 0;

 protected:
  /// These name one field of the settings.
  using ToggleValue = bool SaveDataSetting::*;
  using SliderValue = int SaveDataSetting::*;
  using SliderValueFloat = float SaveDataSetting::*;

  template <class T>
  struct Callbacks {
    std::function<void(T)> initMethod;
    std::function<void(T)> changeMethod;
    /// A finger came down on the slider, and left it.
    Action startInputMethod;
    Action endInputMethod;
  };

  void SetToggle(ToggleValue value, Toggle& toggle, Callbacks<bool> callbacks = {});
  void SetSlider(SliderValue value, Slider& slider, Callbacks<int> callbacks = {});
  void SetSliderFloat(SliderValueFloat value, Slider& slider, Callbacks<float> callbacks = {});
  /// Greys the group and lets touches through it while the toggle is off.
  void SetDetailArea(CanvasGroup& targetCanvasGroup, Toggle& basisToggle);

 private:
  template <class T>
  void BindSlider(T SaveDataSetting::* value, Slider& slider, Callbacks<T> callbacks,
                  void (*pressSound)(), void (*releaseSound)());
};

}  // namespace game
