#pragma once

#include <string>

namespace cloud {

class Store;

/// Answers the game on the loopback interface until the process is ended. Port 0 takes a free one.
/// `publicUrl` is where devices reach the server; empty means the loopback address itself.
void Serve(Store& store, int port, const std::string& publicUrl);

}  // namespace cloud
