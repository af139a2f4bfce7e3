#pragma once

#include <array>

#include "core/data/ranks.hpp"
#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class Label;
}

namespace game {

class reachDeepTimer;

/// One row of the race's result. Its node carries a canvas group.
class repeatClearInfo : public Component {
 public:
  virtual void InitSet(reachDeepTimer& window);
  virtual void ResetValue();
  /// Fades the row in; each kind then counts its values up.
  virtual Routine Anim();

 protected:
  Routine ValueNumAnim(Ref<Label> text, int targetVal, float time,
                       std::function<void(int)> onChangeValueMethod);

 private:
  Ref<reachDeepTimer> reachDeepTimer_;
};

class repeatClearInfo_box final : public repeatClearInfo {
 public:
  /// By `BoxRank`.
  std::array<Ref<Label>, kBoxRankCount> countTexts;

  void ResetValue() override;
  Routine Anim() override;
};

class repeatClearInfo_ore final : public repeatClearInfo {
 public:
  /// With a variable "Value".
  Ref<Label> text;

  void ResetValue() override;
  Routine Anim() override;
};

/// Also keeps the best time.
class repeatClearInfo_time final : public repeatClearInfo {
 public:
  /// With minutes, seconds and hundredths as "Value0", "Value1" and "Value2".
  Ref<Label> timeText;
  Ref<Node> newRecordText;
  AudioClip newRecordSound;

  void ResetValue() override;
  Routine Anim() override;

 private:
  void ShowTime(int count) const;
};

}  // namespace game
