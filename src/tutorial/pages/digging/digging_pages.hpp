#pragma once

#include <array>

#include "tutorial/pages/window_base.hpp"

namespace game::TutorialContents {

/// Three items pop up, all in one place, and fly into the bag.
class bag0 : public windowBase {
 public:
  Ref<Node> bagRTM;
  std::array<Ref<Node>, 3> itemRTMs;

 protected:
  void CreateSeq() override;
};

/// Three items drop into the bag; the last is one too many, and the gimlo slows down.
class bag1 : public windowBase {
 public:
  static constexpr int countDefault = 8;
  /// Where the bag is, in the items' space.
  static constexpr float kBagY = -170;

  void OnEnable() override;

  std::array<Ref<Node>, 3> itemsRect;
  Ref<Label> countText;
  Ref<Image> gimloImage;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;

 private:
  void ShowCount(int added);
  Routine GimloAnim();

  float gimloInterval_ = 0;
};

/// A spinning gimlo and its damage numbers, every other one of them critical on average.
class criticalHit0 : public Component {
 public:
  void OnEnable() override { StartRoutine(Anim()); }

  Ref<Image> gimloImage;
  Ref<Label> damageText;
  Ref<Label> damageCriText;
  /// The gold flash at the block, as a critical hit has it in the field.
  Ref<Image> criticalFlash;

 private:
  static constexpr float timeMulti = 2;

  Routine Anim();
  void TextAnim();
};

}  // namespace game::TutorialContents
