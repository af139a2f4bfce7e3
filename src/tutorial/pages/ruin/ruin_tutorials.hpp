#pragma once

namespace game {

class TutorialBook;

/// Making new ground, going to the ruin, its coins and its ranks.
void AddGroundMakerTutorials(TutorialBook& book);
/// The curse, the altars that lift it and the coffins that it locks.
void AddCurseTutorials(TutorialBook& book);
void AddGhostTutorials(TutorialBook& book);

}  // namespace game
