/*
 * Tracks fingers and their presses in two lists where one index means the same finger, so both
 * must grow and shrink together. Down adds an entry, Move and Lift update it, and a lifted finger
 * stays listed with its last phase until BeginFrame drops it.
 */
#include "engine/ui/fingers.hpp"

#include "engine/scene/node.hpp"

namespace engine {

int Fingers::IndexOf(int finger) const {
  const auto found = std::ranges::find_if(
      touches_, [&](const Touch& touch) { return touch.finger == finger && touch.IsDown(); });
  return found == touches_.end() ? -1 : static_cast<int>(found - touches_.begin());
}

bool Fingers::IsDown(int finger) const { return IndexOf(finger) >= 0; }

bool Fingers::BeganThisFrame(int finger) const {
  const int index = IndexOf(finger);
  return index >= 0 && touches_[index].phase == TouchPhase::Began;
}

bool Fingers::AnyEndedThisFrame() const { return !std::ranges::all_of(touches_, &Touch::IsDown); }

void Fingers::BeginFrame() {
  // Runs backwards, since erasing shifts the entries behind.
  for (int i = static_cast<int>(touches_.size()) - 1; i >= 0; --i) {
    if (touches_[i].IsDown()) {
      touches_[i].phase = TouchPhase::Held;
      presses_[i].TryReachArrow();
      continue;
    }
    touches_.erase(touches_.begin() + i);
    presses_.erase(presses_.begin() + i);
  }
  if (multiTouch) return;
  // The cancelled fingers stay listed for this frame and go in the next BeginFrame.
  for (size_t i = 1; i < touches_.size(); ++i) Lift(touches_[i].finger, TouchPhase::Cancelled);
}

void Fingers::Down(int finger, Vec2 position, bool press) {
  // Without multi-touch, even a finger that has ended but is still listed keeps a new one out.
  if (IsDown(finger) || (!multiTouch && !touches_.empty())) return;
  if (touches_.empty()) pointerPosition_ = position;
  touches_.push_back({finger, TouchPhase::Began, position});
  presses_.emplace_back();
  if (press) presses_.back().Begin(position);
}

void Fingers::Move(int finger, Vec2 position) {
  const int index = IndexOf(finger);
  if (index < 0) return;
  // The pointer follows the first finger in the list.
  if (index == 0) pointerPosition_ = position;
  touches_[index].position = position;
  presses_[index].Move(position);
}

void Fingers::Lift(int finger, TouchPhase phase) {
  const int index = IndexOf(finger);
  if (index < 0) return;
  touches_[index].phase = phase;
  presses_[index].End(phase == TouchPhase::Ended);
}

void Fingers::CancelAll() {
  // Lift changes the phase and removes nothing from the list being walked.
  for (const Touch& touch : touches_) Lift(touch.finger, TouchPhase::Cancelled);
}

}  // namespace engine
