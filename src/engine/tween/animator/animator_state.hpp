#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.hpp"
#include "engine/base/math.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/targets.hpp"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;

/// A value at a moment, in seconds from the start of its state, and how it is approached.
template <class T>
struct KeyFrame {
  float time = 0;
  T value{};
  Ease ease = Ease::InOutSine;
};

/// Keys in rising order of time: `{{0, 0}, {0.2f, 30, Ease::OutBack}, {0.5f, 0}}`.
template <class T>
using KeyFrames = std::vector<KeyFrame<T>>;

/// One animation of an `Animator`: tracks of key frames, timed events, and what follows it. A track
/// whose target has gone is passed over.
class AnimatorState {
 public:
  AnimatorState(std::string name, float seconds) : name_(std::move(name)), length_(seconds) {}

  AnimatorState& Loop();
  /// The state that begins when this one ends. Without one, it stays at its last moment.
  AnimatorState& Then(std::string state);
  /// While this state plays, `trigger` starts `state`.
  AnimatorState& On(std::string trigger, std::string state);
  /// Calls `action` each time the state passes `time`, however long the frame.
  AnimatorState& At(float time, Action action);

  /// In the parent's space.
  AnimatorState& Position(NodeTarget target, KeyFrames<Vec2> keys);
  AnimatorState& AnchoredPosition(NodeTarget target, KeyFrames<Vec2> keys);
  AnimatorState& Rotation(NodeTarget target, KeyFrames<float> keys);
  AnimatorState& Scale(NodeTarget target, KeyFrames<float> keys);
  /// A scale for each axis.
  AnimatorState& Stretch(NodeTarget target, KeyFrames<Vec2> keys);
  AnimatorState& Alpha(Target<Graphic> target, KeyFrames<float> keys);
  AnimatorState& Alpha(Target<CanvasGroup> target, KeyFrames<float> keys);
  /// The sprites in turn, spread evenly over the state.
  AnimatorState& Frames(Target<SpriteRenderer> target, std::vector<Sprite> sprites);
  AnimatorState& Frames(Target<Image> target, std::vector<Sprite> sprites);
  /// Anything else, through a setter that is called while `owner` lives.
  AnimatorState& Value(Owner owner, KeyFrames<float> keys, std::function<void(float)> set);

 private:
  friend class Animator;

  struct Track {
    ObjectId target;
    std::function<void(float time)> show;
  };
  struct TimedEvent {
    float time;
    Action action;
  };
  struct Transition {
    std::string trigger;
    std::string state;
  };

  template <class T, class Setter>
  AnimatorState& AddTrack(const Object* target, KeyFrames<T> keys, Setter set);
  template <class Renderer>
  AnimatorState& AddFrames(Renderer* target, std::vector<Sprite> sprites);
  void Show(float time) const;

  std::string name_;
  float length_;
  bool loop_ = false;
  std::string next_;
  std::vector<Track> tracks_;
  std::vector<TimedEvent> events_;  // In order of time.
  std::vector<Transition> transitions_;
};

}  // namespace engine
