#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

/// Headless Chromium at a phone's size, driven over its debugging pipe. Every wait has a limit,
/// past which it throws.
class Browser {
 public:
  Browser(int width, int height);
  ~Browser();
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

  /// Loads the page and waits until it has loaded.
  void Open(const std::string& url);
  /// The value of a script, which may give a promise.
  nlohmann::json Evaluate(const std::string& script);
  /// Runs a script that leads to another page, and waits until that has loaded.
  void EvaluateAndWait(const std::string& script);
  /// The whole page, as PNG.
  std::string Screenshot();

 private:
  nlohmann::json Call(const std::string& method, nlohmann::json params = nlohmann::json::object());
  nlohmann::json Read();
  void WaitForLoad();

  pid_t process_ = 0;
  int toBrowser_ = -1;
  int fromBrowser_ = -1;
  std::string received_;
  std::string session_;
  int lastId_ = 0;
  std::vector<nlohmann::json> events_;
  std::string profile_;
};

}  // namespace game
