#pragma once

#include <array>

#include "tutorial/pages/window_base.hpp"

// The pages on making haniwa and totems better. What flies into something does so by moving to the
// origin of its parent.
namespace game::TutorialContents {

/// Materials fly into a haniwa, and its added level rises.
class haniwaFusion0 : public windowBase {
 public:
  Ref<Label> plusText;
  Ref<Node> matParent;
  Ref<Node> haniwaTM;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;

 private:
  void SetPlusText();

  int plusCount_ = 0;
};

/// Two haniwa take one material each and show what it was worth.
class haniwaFusion1 : public windowBase {
 public:
  std::array<Ref<Node>, 2> mats;
  std::array<Ref<Node>, 2> haniwas;
  std::array<Ref<Label>, 2> plusTexts;

 protected:
  void CreateSeq() override;
};

/// A group's enchants appear, and a highlight runs through them until it rests on the third.
class hanwiaEnchaChange1 : public windowBase {
 public:
  Ref<Image> arrowImg;
  Ref<Label> groupText;
  /// Its first four children are labels.
  Ref<Node> enchaTextParent;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override { DimEnchants(); }

 private:
  void DimEnchants();

  std::array<Ref<Label>, 4> enchaTexts_;
};

/// Copies merge into a totem, and its level mark drops on it.
class totemLevel0 : public windowBase {
 public:
  Ref<Node> totemTM;
  Ref<Node> getTotemParent;
  Ref<Image> lvIconImg;

 protected:
  void CreateSeq() override;
};

}  // namespace game::TutorialContents
