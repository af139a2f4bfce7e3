#pragma once

namespace game {

class TutorialBook;

/// What amulets are, what they are made of and where more are found.
void AddAmuletTutorials(TutorialBook& book);
/// Setting, powering and turning chips, and help chips.
void AddChipTutorials(TutorialBook& book);
/// What the tiles of a case do: stats, the full set, bonuses and curses.
void AddAmuletTileTutorials(TutorialBook& book);

}  // namespace game
