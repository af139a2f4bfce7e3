#pragma once

#include <array>

#include "core/share/share_button.hpp"

// Share buttons for the player's records. Their labels show only in the picture (`activeObs`);
// those named "...Base" are the window's own, to copy from.

namespace game {

/// Shares the ore tree's level as "Value".
class shareButtonOreTreeLv : public shareButton {
 public:
  Ref<Label> lvText;

 protected:
  LocString Prepare() override;
};

/// Shares a finished repeat challenge, with the number of descents as "Count".
class shareButtonRepeatClear : public shareButton {
 public:
  Ref<Label> oreCountText;
  std::array<Ref<Label>, 3> boxCountTexts;
  Ref<Label> timeText;
  Ref<Label> oreCountTextBase;
  Ref<Label> timeTextBase;

  void SetTexts();

 protected:
  LocString Prepare() override;
};

/// Shares a cleared ruin with its "Rank"; from the second clear on, the other text with a "Count".
class shareButtonRuin : public shareButton {
 public:
  LocString textHighLocString{"TwitterShare", "Share_Ruin_High"};
  Ref<Label> showText;
  Ref<Label> getOreCountText;

 protected:
  LocString Prepare() override;
};

/// Shares a time as "Value".
class shareButtonTime : public shareButton {
 public:
  Ref<Label> timeText;
  Ref<Label> timeTextBase;

  void SetText();

 protected:
  LocString Prepare() override;
};

}  // namespace game
