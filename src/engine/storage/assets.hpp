#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An asset that is missing or malformed. The message names it.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The read-only files that ship with the game. Names are relative to `assets/` and include the
/// extension: "data/DataList/OreDataList.json". Safe on any thread.
class Assets {
 public:
  /// The nearest `assets` folder beside or above the program, whatever the working directory.
  static const std::string& Root();
  /// The folder of the running program, for things that the build puts next to it.
  static const std::string& ProgramFolder();

  static std::string Path(std::string_view name);
  static bool Exists(std::string_view name);
  /// The whole file. Throws AssetError.
  static std::string Read(std::string_view name);
  /// The sorted names of the files directly in `folder` that end in `suffix`, without the folder.
  static std::vector<std::string> List(std::string_view folder, std::string_view suffix = "");
};

}  // namespace engine
