#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class SaveData;

/// Puts the ten files of another game in place as one step. They are first written beside the
/// player's own, then a mark commits them; from there on, start-up completes a move that was cut.
class IncomingGame {
 public:
  /// File bytes by class name.
  using SaveFiles = std::map<std::string, std::string>;

  /// A new object of each save class, in alphabetical order, to decode into.
  static std::vector<std::unique_ptr<SaveData>> NewObjects();

  /// Saving must be off. Throws only while the player's own game is still the one on disk.
  static void Install(const SaveFiles& files);

  /// Before the saves are loaded. Throws rather than leave parts of two games to be loaded.
  static void FinishInterruptedInstall();
};

}  // namespace game
