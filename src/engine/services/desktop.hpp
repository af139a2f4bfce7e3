#pragma once

#include <functional>
#include <string>

#include "engine/base/run.hpp"

namespace engine {

/// What only a host can do for the services. The window host fills it in when a run starts; a test
/// may, to see what is asked. Whatever is left empty does nothing.
struct Desktop {
  static Desktop& Current() { return RunLocal<Desktop>(); }

  /// Hands a checked address to the browser. False when there is none.
  std::function<bool(const std::string& url)> openUrl;
  std::function<bool(const std::string& text)> setClipboard;
  /// The user's language as an ISO 639 code.
  std::string language = "en";
};

/// Opens a page in the system's browser. Anything but an http or https address is refused with a
/// warning in the log.
bool OpenUrl(const std::string& url);

}  // namespace engine
