#pragma once

namespace game {

class TutorialBook;

/// The companions, their parts, their stats and their cards in the catalog.
void AddHaniwaTutorials(TutorialBook& book);
/// Fusing haniwa and changing their enchants.
void AddHaniwaSmithTutorials(TutorialBook& book);
void AddTotemTutorials(TutorialBook& book);

}  // namespace game
