#pragma once

#include <string>

namespace engine {

/// What an error report says about the machine.
class Device {
 public:
  /// Name, release and architecture.
  static std::string OperatingSystem();
  static std::string Model();
  static std::string Name();
  static std::string ApplicationVersion();
  /// "Japanese" or "English"; the code of any other language.
  static std::string SystemLanguage();
};

}  // namespace engine
