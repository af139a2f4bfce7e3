#pragma once

#include "tutorial/pages/window_base.hpp"

namespace game::TutorialContents {

/// A page on which a finger presses the warp button a second into every loop.
class WarpButtonPage : public windowBase {
 public:
  Ref<Image> tapImage;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override { ResetFinger(tapImage); }
};

/// The button is held, and a machine is set down.
class itemWarpMachine0 : public WarpButtonPage {
 public:
  Ref<Node> buttonCover;
  Ref<Node> warpMachine;
  Ref<Label> countText;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;
};

/// The button is held, and the hero warps away.
class itemWarpMachine1 : public WarpButtonPage {
 public:
  Ref<Node> buttonCover;
  Ref<Node> gimloRTM;

 protected:
  void CreateSeq() override;
};

/// A tap shows the way to the nearest machine for a moment.
class itemWarpMachine2 : public WarpButtonPage {
 public:
  Ref<Label> text;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;
};

}  // namespace game::TutorialContents
