#pragma once

#include "tutorial/pages/window_base.hpp"

namespace game::TutorialContents {

/// The old ground's blocks vanish together, and the new one's come in one by one.
class GroundMake0 : public windowBase {
 public:
  Ref<Node> blocks0;
  Ref<Node> blocks1;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;
};

/// The ghosts vanish one after another.
class recreateRuin1 : public windowBase {
 public:
  Ref<Node> ghostParent;

 protected:
  void CreateSeq() override;
};

/// A value at ruin rank 1 and the same at rank 2, which pulse in turn.
class RankComparisonPage : public windowBase {
 public:
  Ref<Label> valueText0;
  Ref<Label> valueText1;

 protected:
  void CreateSeq() override;
};

/// Compares what ten levels of curse add to the blocks.
class ruinRank1 : public RankComparisonPage {
 protected:
  void CreateSeq() override;
};

/// Compares whatever its builder wrote.
class ruinRank2 : public RankComparisonPage {};

}  // namespace game::TutorialContents
