#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class SaveData;

/// Puts the ten files of another game in place as one commit, in place of the player's own.
class IncomingGame {
 public:
  /// File bytes by class name.
  using SaveFiles = std::map<std::string, std::string>;

  /// A new object of each save class, in alphabetical order, to decode into.
  static std::vector<std::unique_ptr<SaveData>> NewObjects();

  /// Saving must be off. After the saves in flight, it commits all the files, each as the class's
  /// main file and backup. Throws FileError while the player's own game is still the one on disk.
  static void Install(const SaveFiles& files);
};

}  // namespace game
