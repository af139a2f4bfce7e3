#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small named values that outlive a run, kept apart from the saves in the data folder. A change
/// stays in memory until Save, or until the application goes to the background. Main thread only.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  /// The fallback also answers for a key that holds the other kind of value.
  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");

  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);

  /// Writes any changes to disk before it returns. A failure is logged as a warning.
  static void Save();
};

}  // namespace engine
