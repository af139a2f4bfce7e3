#pragma once

#include <array>

#include "engine/render/sprite.hpp"
#include "tutorial/pages/window_base.hpp"

namespace game::TutorialContents {

/// Eleven drops fly to the hero, and each moves the curse meter by `changeNum`.
class curseCommon : public windowBase {
 public:
  static constexpr int DefaultCurseNum = 75;

  std::array<Ref<Image>, 5> meterImgs;
  Sprite meterFillSprite;
  Sprite meterEmptySprite;
  Ref<Label> hpText;
  Ref<Label> lvText;
  /// The drops come from these by turns. Both share a parent with the drop and its goal.
  std::array<Ref<Node>, 2> startsRTM;
  Ref<Node> dropRTM;
  Ref<Node> dropGoalRTM;
  int changeNum = 1;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;

 private:
  void UpdateMeter();

  int curseNum_ = DefaultCurseNum;
  size_t startIndex_ = 0;
};

/// A plain altar breaks at a hit, and then one that asks for an enchant.
class altar0 : public windowBase {
 public:
  /// The three kinds of altar. Child 0 of each holds what it drops, and child 1 is the altar.
  std::array<Ref<Node>, 3> obs;
  Ref<Node> gimloRTM;
  Ref<Node> enchaRTM;
  Ref<Node> enchaGimloRTM;

 protected:
  void CreateSeq() override;

 private:
  static void SetGraveAnim(const Tween& sequence, const Node& ob);
};

/// A coffin refuses the hero until the curse has fallen.
class mummyCurseLock0 : public windowBase {
 public:
  static constexpr int kBorderCurse = 60;

  /// Rests at x = 0.
  Ref<Node> gimloRTM;
  Ref<Node> mummyHingeRTM;
  Ref<Node> curseRTM;
  Ref<Node> mummyCurseRTM;
  Ref<Label> curseText;
  Ref<Label> mummyCurseText;
  Ref<Label> curseDetailText;

 protected:
  void CreateSeq() override;
};

}  // namespace game::TutorialContents
