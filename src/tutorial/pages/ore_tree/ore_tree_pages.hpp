#pragma once

#include <array>
#include <vector>

#include "core/motion/mono_tween.hpp"
#include "tutorial/pages/window_base.hpp"

namespace game::TutorialContents {

/// The sprout shakes its leaves.
class oreTreeFirstIntro0 : public windowBase {
 public:
  Ref<Node> leafRTM;

 protected:
  void CreateSeq() override;
};

/// An ore adds its blessing to an enchant's value. The ore and its share start at scale 0.
class oreTreeFirstIntro1 : public windowBase {
 public:
  Ref<Node> oreImgRTM;
  Ref<Label> valText;
  Ref<Label> plusValText;
  Ref<Label> newValueText;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;
  /// The steps between the share's appearing and its flight.
  virtual void ShowShare() { seq.Wait(0.5f); }
};

/// The same, with a full set that raises the share first.
class oreTreeFullSet0 : public oreTreeFirstIntro1 {
 public:
  /// Starts at a height of 0.
  Ref<Node> fullSetRTM;

 protected:
  void ResetValueMethod() override;
  void ShowShare() override;
};

/// Rows of an ore and what it blesses, which are children 1 and 3 and beat in turn.
class oreTreeSelectCase2 : public windowBase {
 public:
  std::vector<Ref<Node>> infoObs;

 protected:
  void CreateSeq() override;
};

/// Group after group of ores flies into the main ore, whose level rises with each.
class oreTreeDevoteOre0 : public windowBase {
 public:
  /// Its origin is the main ore's; its children are the groups.
  Ref<Node> oreParent;
  Ref<Label> lvValueText;
  Ref<Node> mainOreRTM;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;

 private:
  void Absorb(Node& ore);

  MonoTweenComplete mainOreTween_;
};

/// One blessing's value at two levels.
class oreTreeDevoteOre1 : public windowBase {
 public:
  static constexpr int kBlessID = 2;
  static constexpr std::array kLevels{0, 50};

  std::array<Ref<Label>, 2> lvValueTexts;
  std::array<Ref<Label>, 2> plusValTexts;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;
};

/// The targets of a sample case, one of which is tapped.
class oreTreeSetOre1 : public windowBase {
 public:
  Ref<Label> blessText;
  Ref<Image> fingerImg;

  void SetText();

 protected:
  void CreateSeq() override;
};

}  // namespace game::TutorialContents
