/*
 * Ties toggles and sliders to fields of the shared settings object through member pointers. Each
 * binding first shows the saved value without raising a change, runs the optional init callback,
 * and then subscribes, so that later input is stored before the change callback runs. Both slider
 * kinds go through BindSlider and differ in the number type and the sounds.
 */
#include "board/settings/setting_menu_sub.hpp"

#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/event_trigger_method.hpp"
#include "engine/render/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kDetailOffAlpha = 0.4f;

SaveDataSetting& Settings() { return *SaveManager::saveDataSetting; }

void OnPointer(Slider& slider, PointerEventKind kind, Action action, void (*sound)()) {
  EventTriggerMethod::SetEvent(slider.GetNode(), kind, Action([action, sound] {
                                 if (action) action();
                                 sound();
                               }));
}

void PlayPress() { SoundManager::PlayOneShotPitch(SoundList::Entity().subButton, 1.05f, 0.8f); }
void PlayRelease() { SoundManager::PlayOneShotPitch(SoundList::Entity().subButton, 0.95f, 0.8f); }

}  // namespace

void SettingMenuSub::SetToggle(ToggleValue value, Toggle& toggle, Callbacks<bool> callbacks) {
  // Set silently and before subscribing, so that opening the settings neither writes the value
  // back nor plays the button sound.
  toggle.SetOnSilently(Settings().*value);
  if (callbacks.initMethod) callbacks.initMethod(Settings().*value);
  toggle.changed.Subscribe(this, [value, change = callbacks.changeMethod](bool on) {
    Settings().*value = on;
    if (change) change(on);
    SoundManager::PlaySubButton();
  });
}

template <class T>
void SettingMenuSub::BindSlider(T SaveDataSetting::* value, Slider& slider, Callbacks<T> callbacks,
                                void (*pressSound)(), void (*releaseSound)()) {
  OnPointer(slider, PointerEventKind::Down, callbacks.startInputMethod, pressSound);
  OnPointer(slider, PointerEventKind::Up, callbacks.endInputMethod, releaseSound);
  slider.SetValueSilently(static_cast<float>(Settings().*value));
  if (callbacks.initMethod) callbacks.initMethod(Settings().*value);
  slider.changed.Subscribe(this, [value, change = callbacks.changeMethod](float position) {
    // For int fields the cast drops any fraction, so a position of 3.7 would be saved as 3. The
    // callback gets the stored value, not the raw position.
    Settings().*value = static_cast<T>(position);
    if (change) change(Settings().*value);
  });
}

void SettingMenuSub::SetSlider(SliderValue value, Slider& slider, Callbacks<int> callbacks) {
  BindSlider(value, slider, std::move(callbacks), SoundManager::PlaySliderOn,
             SoundManager::PlaySliderOff);
}

void SettingMenuSub::SetSliderFloat(SliderValueFloat value, Slider& slider,
                                    Callbacks<float> callbacks) {
  BindSlider(value, slider, std::move(callbacks), PlayPress, PlayRelease);
}

void SettingMenuSub::SetDetailArea(CanvasGroup& targetCanvasGroup, Toggle& basisToggle) {
  // The lambda holds its own Ref because it outlives this call as a subscriber.
  const auto apply = [group = Ref(targetCanvasGroup)](bool on) {
    group->SetAlpha(on ? 1 : kDetailOffAlpha);
    group->blocksRaycasts = on;
    group->interactable = on;
  };
  // Reads the toggle as it stands, so SetToggle must already have loaded the saved value into
  // basisToggle.
  apply(basisToggle.IsOn());
  basisToggle.changed.Subscribe(this, apply);
}

}  // namespace game
