#pragma once

#include <string>
#include <string_view>

namespace game {

/// What the error-report form is opened with.
struct ErrorReport {
  std::string operatingSystem;
  std::string deviceModel;
  std::string deviceName;
  std::string version;
  std::string systemLanguage;
  std::string previousErrors;
  std::string currentErrors;

  /// This machine, and the error logs of this launch and the last.
  static ErrorReport Collect();

  /// The form's address with its fields filled in; empty when there is no form.
  std::string Address(std::string_view form, bool japanese) const;
};

}  // namespace game
