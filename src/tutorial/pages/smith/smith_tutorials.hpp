#pragma once

namespace game {

class TutorialBook;

/// Choosing a case, placing ores and reading the gimlo that comes of them.
void AddForgingTutorials(TutorialBook& book);
/// Where enchants come from, their groups and their levels.
void AddEnchantTutorials(TutorialBook& book);
/// The smith's other services.
void AddSmithServiceTutorials(TutorialBook& book);

}  // namespace game
