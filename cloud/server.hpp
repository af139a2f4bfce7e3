#pragma once

#include <string>
#include <vector>

namespace cloud {

class Store;

struct ServeSettings {
  /// 0 takes a free one.
  int port = 0;
  /// Where devices reach the server; empty means the loopback address itself.
  std::string publicUrl;
  /// Proxies whose `X-Forwarded-For` names the device. None by default: the peer counts.
  std::vector<std::string> trustedProxies;
};

/// Answers the game, and serves the support pages, on the loopback interface until the process is
/// ended.
void Serve(Store& store, const ServeSettings& settings);

}  // namespace cloud
