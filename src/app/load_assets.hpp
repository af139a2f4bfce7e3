#pragma once

namespace game {

/// Reads every table and text, so that a bad file stops the game at its start with a message that
/// names it, before a save is loaded. Add each new table here: one that is first read in play can
/// only log its error. Once a run.
void LoadAssets();

/// LoadAssets, while the largest save files are read beside it for GameManager to load. Saves that
/// the cryptography library cannot be opened to read stop the game too. Once a run: the window host
/// runs it while it opens the window.
void PrepareGame();

}  // namespace game
