#pragma once

namespace game {

class TutorialBook;

/// The slots and the two sets of gimlos, and the marks of their stats.
void AddEquipmentTutorials(TutorialBook& book);
/// What comes of having one enchant several times.
void AddDuplicateEnchantTutorial(TutorialBook& book);

}  // namespace game
