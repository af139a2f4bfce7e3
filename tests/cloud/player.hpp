#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "store.hpp"

namespace cloud {

using GameFiles = std::map<std::string, std::string>;

/// The ten files of a game, each telling which game it belongs to.
GameFiles FilesOf(const std::string& mark, size_t size = 0);

struct Reply {
  /// -1 when the server did not answer.
  int status = -1;
  std::string body;
  std::string retryAfter;
};

/// One device, speaking to the server as the game does, through a proxy that names its address.
class Player {
 public:
  /// A new account, or the account of `token`.
  explicit Player(const std::string& url, std::string token = "",
                  std::string address = "203.0.113.1");

  const std::string& Token() const { return token_; }

  Reply Send(const std::string& method, const std::string& path, const std::string& body) const;
  Reply Call(const std::string& function, const nlohmann::json& arguments) const;
  Reply LookUp(const std::string& code) const;

  /// The code, once all ten files are in; empty as soon as a request fails.
  std::string Upload(const GameFiles& files, std::string* code = nullptr) const;
  /// What a receiver gets for the code; empty when the code gives nothing.
  GameFiles Fetch(const std::string& code) const;

 private:
  unsigned short port_;
  std::string token_;
  std::string address_;
};

}  // namespace cloud
