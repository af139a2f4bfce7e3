/*
 * Builds a state through chained calls and shows its pose for a moment in time. The typed track
 * methods all end in AddTrack, which joins the keys and a setter into one function of time, and
 * Show runs these functions for the targets that still live. Events and transitions are only
 * stored here; Animator reads them while it plays the state.
 */
#include "engine/tween/animator/animator_state.hpp"

#include <algorithm>

#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

// Finds the first key later than `time` and blends from the key before it, using the later key's
// ease. Times outside the keys hold the first or last value. Keys 0 at 0 s, 40 at 0.2 s and 0 at
// 0.6 s give 20 at 0.4 s. Two keys at one time make a jump, and the span that is blended is never
// empty, because its end is later than `time` and its start is not. Needs at least one key.
template <class T>
T Sample(const KeyFrames<T>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &KeyFrame<T>::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const KeyFrame<T>& last = *(next - 1);
  return Lerp(last.value, next->value,
              Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace

AnimatorState& AnimatorState::Loop() {
  loop_ = true;
  return *this;
}

AnimatorState& AnimatorState::Then(std::string state) {
  next_ = std::move(state);
  return *this;
}

AnimatorState& AnimatorState::On(std::string trigger, std::string state) {
  transitions_.push_back({std::move(trigger), std::move(state)});
  return *this;
}

AnimatorState& AnimatorState::At(float time, Action action) {
  // Animator never lets a state's time pass its length, so an event beyond the end has to lengthen
  // the state to be reached.
  length_ = std::max(length_, time);
  // Events of equal time keep the order of their adding, and Advance relies on the list being
  // sorted, since it stops at the first event that is not yet due.
  events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedEvent::time),
                 {time, std::move(action)});
  return *this;
}

template <class T, class Setter>
AnimatorState& AnimatorState::AddTrack(const Object* target, KeyFrames<T> keys, Setter set) {
  // A null target has no id to store, and Sample reads the first key without a check.
  if (!target || keys.empty()) return *this;
  tracks_.push_back({target->Id(), [keys = std::move(keys), set = std::move(set)](float time) {
                       set(Sample(keys, time));
                     }});
  return *this;
}

template <class Renderer>
AnimatorState& AnimatorState::AddFrames(Renderer* target, std::vector<Sprite> sprites) {
  // Without a sprite, the size minus one used below would wrap round to a huge index.
  if (sprites.empty()) return *this;
  // The frame number runs evenly from 0 to the count over the length the state has now, so an `At`
  // that lengthens it later does not spread the sprites further.
  const auto count = static_cast<float>(sprites.size());
  return Value(
      target, {{0, 0}, {length_, count, Ease::Linear}},
      [target, sprites = std::move(sprites)](float frame) {
        // Four sprites over 0.8 s give 2.5 at 0.5 s, so index 2. At the end the number is 4, which
        // is held to index 3. In a state of no length both keys lie at 0 and the last sprite is
        // shown.
        target->SetSprite(sprites[std::min<size_t>(FloorToInt(frame), sprites.size() - 1)]);
      });
}

AnimatorState& AnimatorState::Position(NodeTarget target, KeyFrames<Vec2> keys) {
  return AddTrack(target.node, std::move(keys), [target](Vec2 v) { target.node->SetPosition(v); });
}

AnimatorState& AnimatorState::AnchoredPosition(NodeTarget target, KeyFrames<Vec2> keys) {
  return AddTrack(target.node, std::move(keys),
                  [target](Vec2 v) { target.node->SetAnchoredPosition(v); });
}

AnimatorState& AnimatorState::Rotation(NodeTarget target, KeyFrames<float> keys) {
  return Value(target.node, std::move(keys), [target](float v) { target.node->SetRotation(v); });
}

AnimatorState& AnimatorState::Scale(NodeTarget target, KeyFrames<float> keys) {
  return Value(target.node, std::move(keys), [target](float v) { target.node->SetScale(v); });
}

AnimatorState& AnimatorState::Stretch(NodeTarget target, KeyFrames<Vec2> keys) {
  return AddTrack(target.node, std::move(keys), [target](Vec2 v) { target.node->SetScale(v); });
}

AnimatorState& AnimatorState::Alpha(Target<Graphic> target, KeyFrames<float> keys) {
  return Value(target.object, std::move(keys), [target](float v) { target.object->SetAlpha(v); });
}

AnimatorState& AnimatorState::Alpha(Target<CanvasGroup> target, KeyFrames<float> keys) {
  return Value(target.object, std::move(keys), [target](float v) { target.object->SetAlpha(v); });
}

AnimatorState& AnimatorState::Frames(Target<SpriteRenderer> target, std::vector<Sprite> sprites) {
  return AddFrames(target.object, std::move(sprites));
}

AnimatorState& AnimatorState::Frames(Target<Image> target, std::vector<Sprite> sprites) {
  return AddFrames(target.object, std::move(sprites));
}

AnimatorState& AnimatorState::Value(Owner owner, KeyFrames<float> keys,
                                    std::function<void(float)> set) {
  return AddTrack(owner.object, std::move(keys), std::move(set));
}

// Tracks run in order of adding, so the later of two on one property has the last word.
void AnimatorState::Show(float time) const {
  for (const Track& track : tracks_) {
    if (track.target.IsAlive()) track.show(time);
  }
}

}  // namespace engine
