#pragma once

namespace game {

class TutorialBook;

/// The tutorials of the ore tree, its cases and its blessings.
void AddOreTreeTutorials(TutorialBook& book);

}  // namespace game
