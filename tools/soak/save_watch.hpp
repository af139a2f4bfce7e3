#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/storage/files.hpp"

namespace game {

/// Notes the files that the game writes, to load each as the next start would.
class SaveWatch {
 public:
  SaveWatch();

  /// Throws when a save written since the last call would need a fallback.
  void CheckNewSaves();
  /// How many different saves were loaded.
  int CheckedCount() const { return checkedCount_; }

 private:
  template <class... Saves>
  void CheckEach();

  std::set<std::string> written_;
  std::map<std::string, std::string> lastBytes_;
  int checkedCount_ = 0;
  engine::FileFaults listener_;
};

}  // namespace game
