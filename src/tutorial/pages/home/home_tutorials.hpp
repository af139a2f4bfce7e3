#pragma once

namespace game {

class TutorialBook;

/// Entering buildings, where to go next, and the shops.
void AddHomeTutorials(TutorialBook& book);

}  // namespace game
