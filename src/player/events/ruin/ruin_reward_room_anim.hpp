#pragma once

#include "engine/audio/audio_clip.hpp"
#include "player/events/event_aids.hpp"

namespace engine {
class Label;
}

namespace game {

/// The first step into a ruin's reward room: counts the clear, lights the room and tells the
/// result.
class ruinRewardRoomAnim final : public Component {
 public:
  FieldControls controls;
  Ref<Node> windowRTM;
  Ref<CustomButton> closeButton;
  /// The share button.
  Ref<Node> tweenButtonTM;
  /// With a variable "Rank".
  Ref<Label> titleLocStrEvent;
  Ref<Label> detailText;
  /// The result. After a repeated clear it takes turns with the count of ores, "Count".
  Ref<Label> subText;
  Ref<Label> getOreLocStrEvent;
  AudioClip reachSound;
  AudioClip appearDetailSound;
  AudioClip appearUnlockSound;

  /// Plays the event unless this ruin has had it.
  void CheckPlayAnim();

 private:
  Routine Anim();
  void PrepareWindow(bool newClear) const;
  Routine OpenWindow(bool newClear);
  Routine CloseWindow();
  Routine SubTextAnim();

  RoutineHandle subTextCor_;
};

}  // namespace game
