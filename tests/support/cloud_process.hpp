#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace game {

/// The real server, on a free loopback port and a temporary folder, or on a store of the test's.
class CloudProcess {
 public:
  /// `serveOptions` follow the port, as the operator would give them.
  explicit CloudProcess(std::vector<std::string> serveOptions = {}, std::string store = "");
  ~CloudProcess();

  /// After a `Kill`, on the same port and folder.
  void Start();
  void Kill();
  /// Makes the server take connections and never answer.
  void Freeze() const;
  /// Lets a frozen server answer again.
  void Thaw() const;
  /// Runs one of the operator's commands and gives what it printed, less the last line break.
  std::string Operate(const std::vector<std::string>& command, const std::string& input = "") const;

  const std::string& Url() const { return url_; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  std::string store_;
  std::vector<std::string> serveOptions_;
  std::string url_ = "http://127.0.0.1:0";
  pid_t process_ = 0;
};

}  // namespace game
