#pragma once

#include "core/game.hpp"
#include "engine/tween/tween.hpp"

namespace game {

/// Makes the label beside it count to a new value in a second instead of jumping.
class ValueAnimText : public Component {
 public:
  /// The value that the label is heading for.
  int32_t Value() const { return targetValue_; }

  /// Must be called first.
  void InitSet(int32_t initValue);
  void SetValue(int32_t setValue, bool anim);
  void ChangeValue(int32_t changeValue);

 private:
  void Show(int32_t value);

  int32_t displayedValue_ = 0;
  int32_t targetValue_ = 0;
  Ref<Label> text_;
  Tween tween_;
};

}  // namespace game
