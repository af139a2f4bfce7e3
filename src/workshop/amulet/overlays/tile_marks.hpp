#pragma once

#include <map>

#include "engine/tween/tween.hpp"
#include "workshop/amulet/overlays/stage_display.hpp"

// Marks that keep the cells of the case readable once chips lie on them.

namespace game::AmuletMenu {

/// Shows each covered stat tile's stat on top of the chip.
class tileStatMark final : public StageDisplayClass {
 public:
  struct Mark {
    Ref<Image> img;
    Ref<Label> text;
  };

  Array2D<Mark> marks;
  std::map<AmuletInfo::CaseGridType, Color> tileColors;

  void UpdateDisplay(UpdateType type, const AmuletInfo& amulet, const StageCells& cells) override;
};

/// Shows each covered Power cell on top of the chip.
class powerTileMark final : public StageDisplayClass {
 public:
  Array2D<Ref<Node>> marks;

  void UpdateDisplay(UpdateType type, const AmuletInfo& amulet, const StageCells& cells) override;
};

/// Makes a stat tile pulse while a plug lies on it, which gets nothing out of it.
class plugStatMark final : public StageDisplayClass {
 public:
  /// The stat marks of the case's own cells.
  Array2D<Ref<Node>> texts;

  void UpdateDisplay(UpdateType type, const AmuletInfo& amulet, const StageCells& cells) override;
  void OnDisable() override;

 private:
  void StopPulse(Cell cell);

  Array2D<Tween> tweens_ = Array2D<Tween>(kCaseGrid.side, kCaseGrid.side);
};

}  // namespace game::AmuletMenu
