/*
 * Keeps the target apart from the number on display, so that a count can be cut short and a new
 * one starts from what the label shows.
 */
#include "core/widgets/value_anim_text.hpp"

#include <limits>

#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"

namespace game {
namespace {

constexpr float kCountTime = 1;

}  // namespace

void ValueAnimText::InitSet(int32_t initValue) {
  text_ = GetNode().Require<Label>();
  SetValue(initValue, false);
}

void ValueAnimText::SetValue(int32_t setValue, bool anim) {
  targetValue_ = setValue;
  // Two counts at once would both write the label.
  tween_.Kill();
  if (!anim) return Show(setValue);
  tween_ = CountTo(*this, displayedValue_, targetValue_, kCountTime,
                   [this](int32_t value) { Show(value); });
}

void ValueAnimText::ChangeValue(int32_t changeValue) {
  using Limits = std::numeric_limits<int32_t>;
  // Builds on the target, not the display, and in 64 bits so that the sum cannot overflow before
  // it is clamped.
  const int64_t sum = int64_t{targetValue_} + changeValue;
  SetValue(static_cast<int32_t>(std::clamp<int64_t>(sum, Limits::min(), Limits::max())), true);
}

void ValueAnimText::Show(int32_t value) {
  displayedValue_ = value;
  text_->SetText(std::to_string(value));
}

}  // namespace game
