#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The user's own folder for saves and preferences. The host chooses it before the run starts.
class DataFolder {
 public:
  /// Makes the folder if need be. Throws FileError, naming it, when it cannot be written.
  static void Set(const std::string& path);
  /// Forgets the folder. Without one, preferences live in memory only.
  static void Clear();
  static bool IsSet();

  /// The folder, without a trailing slash. Throws when the host has set none.
  static const std::string& Path();
  /// The path of a file in the folder.
  static std::string File(std::string_view name);
  /// A sub-folder, made on demand, for files that may be thrown away at any time.
  static std::string CachePath();
};

}  // namespace engine
