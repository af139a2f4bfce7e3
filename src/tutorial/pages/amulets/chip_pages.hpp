#pragma once

#include <vector>

#include "core/data/amulet/amulet_chip.hpp"
#include "tutorial/pages/window_base.hpp"

namespace game {
class amuletHelpChipInfo;
}

// The pages that show how chips are set on an amulet.
namespace game::TutorialContents {

/// Chips land on the case one after another.
class amuletSetOre0 final : public windowBase {
 public:
  std::vector<Ref<Image>> oreImgs;

  /// Makes `img` invisible at once, and adds to `seq` its fading in and settling.
  static void RegisterSetAmuChipAnim(const Tween& seq, Image& img);

 protected:
  void CreateSeq() override;
};

/// A chip lands and lights up, and the marks of its power pop up.
class amuletSetOre1 : public windowBase {
 public:
  /// Without power and with it.
  Ref<Image> oreImg0;
  Ref<Image> oreImg1;
  /// Its children start at scale 0.
  Ref<Node> powerParent;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;
};

class amuletSetOre2 final : public amuletSetOre1 {};

/// One chip raises a stat; a second one does not.
class amuletSetOre3 final : public windowBase {
 public:
  /// The two chips as they land, and as they then lie.
  std::vector<Ref<Image>> oreImgs0;
  std::vector<Ref<Image>> oreImgs1;
  Ref<CanvasGroup> upArrow;
  Ref<Node> batuRTM;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;

 private:
  void AddLanding(size_t index);
};

/// The turns of a chip appear one after another.
class amuletRotateOre0 final : public windowBase {
 public:
  std::vector<Ref<Image>> imgs;

 protected:
  void CreateSeq() override;
};

/// Four presses of the rotate button take a chip all the way round.
class amuletRotateOre1 final : public windowBase {
 public:
  Ref<Node> button;
  Ref<Node> ore;

 protected:
  void CreateSeq() override;
};

/// A help chip beside its cost.
class amuletHelpChip1 final : public windowBase {
 public:
  Ref<Image> sprite0;
  Ref<Node> staTM;

  void OnFirstFrame() override;

 protected:
  void CreateSeq() override;
};

/// Shows a help chip on its own image.
class setHelpChipShapeSprite final : public Component {
 public:
  const game::amuletHelpChipInfo* amuletHelpChipInfo = nullptr;
  bool powered = false;
  AmuletStat amuletStat = AmuletStat::BagSize;

  void OnFirstFrame() override;
};

/// The marks of the full-set bonus hop in turn.
class amuletFullSet0 final : public windowBase {
 public:
  std::vector<Ref<Node>> animRTMs;

 protected:
  void CreateSeq() override;
};

class amuletCurse0 final : public windowBase {
 public:
  Ref<Node> curseRTM;

 protected:
  void CreateSeq() override;
};

}  // namespace game::TutorialContents
