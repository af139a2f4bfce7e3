#pragma once

namespace game {

class TutorialBook;

/// Adds the tutorials of every feature. Each folder beside this file has one function for its own.
void AddAllTutorials(TutorialBook& book);

}  // namespace game
