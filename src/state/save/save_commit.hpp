#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game.hpp"
#include "engine/time/cancellation.hpp"

namespace game {

/// Puts the new files of several save classes in place as one step, so that a kill at any instant
/// leaves all of them as the last whole commit had them. The new files are written and synced
/// under a generation's names beside the current ones; a small record that names the generation
/// then takes its place in one rename, and that is the commit; the files are renamed into place and
/// the record removed. A start completes a commit whose record is there and drops the files of any
/// other. Everything here touches the folder that it is given and nothing of the run.
class SaveCommit {
 public:
  /// The new bytes of one class, which go into its main file and its backup alike.
  struct File {
    std::string className;
    std::string bytes;
  };

  /// On the writer. Makes the folder again if it is gone. Throws FileError, whose message begins
  /// with the class that could not be written, while the files in place are still those of the
  /// last commit; throws Cancelled when the token is cancelled before the commit. Once committed
  /// it does not throw: what it could not rename, the next commit or the next start finishes.
  static void Write(const std::string& folder, const std::vector<File>& files,
                    const CancelToken& token = {});

  /// On the writer, before anything reads the save files.
  static void Recover(const std::string& folder);
  /// For a commit that is still only partly in place, after a failed Recover: the path to read in
  /// place of each main file and backup that its generation holds.
  static std::map<std::string, std::string> PendingReads(const std::string& folder);

  /// The record, and the name under which a generation holds a file until it is in place.
  static std::string RecordPath(const std::string& folder);
  static std::string StagedPath(const std::string& path, const std::string& generation);
};

}  // namespace game
