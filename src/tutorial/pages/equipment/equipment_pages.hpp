#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.hpp"
#include "tutorial/pages/window_base.hpp"

namespace game {
class EnchantData;
}

namespace game::TutorialContents {

/// Two taps switch to the second set and back.
class switchEquip0 : public windowBase {
 public:
  Ref<Image> tapImage;
  std::array<Ref<Node>, 2> gimloSlotRTMs;
  std::array<Ref<Image>, 2> gimloSlotImages;
  Ref<Image> gimloImage;
  std::array<Color, 2> gimloColors;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;

 private:
  void Select(size_t set);
};

/// Two names of one enchant squash in turn.
class enchantDuplicate0 : public windowBase {
 public:
  std::array<Ref<Node>, 2> textRTMs;

 protected:
  int AnimationDelayTime() const override { return 1; }
  void CreateSeq() override;
};

/// Two copies of an enchant add up on one stat.
class enchantDuplicate1 : public windowBase {
 public:
  static constexpr int StatsStartValue = 220;
  static constexpr int kBonus = 30;

  std::array<Ref<Label>, 2> plusTexts;
  std::array<Ref<Label>, 2> enchantTexts;
  Ref<Label> statsText;

 protected:
  int AnimationDelayTime() const override { return 2; }
  void CreateSeq() override;
  void ResetValueMethod() override;
};

/// A page on which the hero lunges and each copy of an enchant then rolls its chance.
class EnchantRollPage : public windowBase {
 public:
  Ref<Node> gimloRTM;
  /// Child 0 of each is the image of its outcome.
  std::vector<Ref<Node>> enchaRTMs;

 protected:
  static constexpr float kLunge = 35;

  int AnimationDelayTime() const override { return 2; }
  void CreateSeq() override;
  void AddRoll(Node& enchant);
};

/// Three rolls, and a locked gold box opens.
class enchantDuplicate2 : public EnchantRollPage {
 public:
  Ref<Image> boxImg;
  Ref<Image> lockImg;
  Sprite lockSprite0;
  Sprite lockSprite1;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;
};

/// Four rolls, of which the second and the third bring a torch.
class enchantDuplicate3 : public EnchantRollPage {
 public:
  std::array<Ref<Node>, 2> torchRTMs;

 protected:
  void CreateSeq() override;
};

/// Lists enchants as examples, on its own label.
class enchantDuplicateEG : public Component {
 public:
  void OnFirstFrame() override;

  std::vector<const EnchantData*> enchantDatas;
};

}  // namespace game::TutorialContents
