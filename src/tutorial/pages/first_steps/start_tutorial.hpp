#pragma once

namespace game {

class TutorialBook;

/// The welcome on the first launch: the goal, how to dig, and what ore is for.
void AddStartTutorial(TutorialBook& book);

}  // namespace game
