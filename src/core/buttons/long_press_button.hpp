#pragma once

#include <vector>

#include "core/buttons/custom_button.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/material.hpp"
#include "engine/tween/tween.hpp"

namespace game {

/// A button that is confirmed by holding it, on real time.
class CustomButtonLongPressBase : public CustomButton {
 public:
  Event<> OnLongPressListener;
  float requiredTime = 2;

 protected:
  void PointerDownMethod() override;
  void PointerUpMethod() override;
  void OnDisable() override;
  void OnUpdate() override;

  virtual void StartPush() = 0;
  virtual void WhileProgress() = 0;
  virtual void EndPush() = 0;
  virtual void CompletePush() = 0;
  /// Ends the hold without an event.
  void CancelPush();

  float timeElapsed_ = 0;
  bool whilePush_ = false;
};

/// Sinks while held and shows the progress through its image's fill material.
class CustomButtonLongPress : public CustomButtonLongPressBase {
 public:
  /// Optional.
  AudioClip completeLongPressSound;

 protected:
  void OnFirstFrame() override;
  void OnDisable() override;
  void StartPush() override;
  void WhileProgress() override;
  void EndPush() override;
  void CompletePush() override;

  Tween tween_;

 private:
  void SetFadeValue(float progress);

  Material mat_;
  float slotSum_ = 0;
  float valuePerSlot_ = 0;
};

/// Fires again and again while held: after `requiredTime`, then after each entry of
/// `requiredTimeRepeat`, the last of which repeats.
class CustomButtonLongPressRepeat : public CustomButtonLongPress {
 public:
  std::vector<float> requiredTimeRepeat;

  /// Ends the hold without an event, for a screen that has nothing more to give.
  void ForceStopPress();

 protected:
  void OnFirstFrame() override;
  void StartPush() override;
  void CompletePush() override;

 private:
  void SetTimeIndex(size_t index);

  size_t timeIndex_ = 0;
};

/// A long-press button whose timer can be made to stand still.
class CustomButtonLongPressDisableable : public CustomButtonLongPress {
 public:
  bool longPressUsable = true;

  void SetRequiredTime(float time) { requiredTime = time; }

 protected:
  void OnUpdate() override;
};

}  // namespace game
