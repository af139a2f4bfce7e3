#pragma once

namespace game {

class TutorialBook;

/// Holding an arrow, the battery, the bag and critical hits.
void AddDiggingTutorials(TutorialBook& book);
void AddHealBlockTutorial(TutorialBook& book);
void AddWarpMachineTutorial(TutorialBook& book);

}  // namespace game
