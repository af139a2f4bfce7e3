#pragma once

// The measures of the full-grown tree, in cells.
namespace game::tree_growth {

/// The widths of the crown's two lowest rows when the tree has just reached its last stage.
inline constexpr float defaultWidth_bottom = 5.5f;
inline constexpr float defaultWidth_base = 7.1f;
/// Each row above those is so much narrower than the one below it.
inline constexpr float defaultWidthDifPerLast = 3.3f;

/// The width of a row of leaves, `lastValue` levels into the last stage; 0 while it is too narrow
/// to show.
float LeafWidth(int lastValue, float defaultWidth);

/// How many ores of one kind fall in a second from leaves of this width.
float FallRate(float width, int blessLv);

}  // namespace game::tree_growth
