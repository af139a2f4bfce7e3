#pragma once

#include "core/kit/place.hpp"

// Each builder adds its overlays to those of the stage.

namespace game::AmuletMenu {

class amuletStage;
class setOreMenu;

/// The room that the panels take at the top of the screen.
inline constexpr float kPanelsHeight = 462;

/// A square on a cell of the case.
kit::Place CellPlace(Cell cell);

/// Call it when the stage has its cells.
void AddMarksUnderChips(amuletStage& stage);
void AddMarksOverChips(amuletStage& stage);

/// The stats and the bonus or curse at the top of `screen`, and the effects that play over the
/// case.
void AddPanels(Node& screen, setOreMenu& menu);

}  // namespace game::AmuletMenu
