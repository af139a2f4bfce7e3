#pragma once

#include <map>
#include <string>

#include "core/game.hpp"

namespace game {

/// The game's side of the server in `cloud/`. Every task throws when its request fails.
class CloudClient {
 public:
  using Texts = std::map<std::string, std::string>;

  /// These two start out as the build's settings in every run.
  static std::string& Address();
  static std::string& FormAddress();

  /// Signs in to this device's anonymous account, unless that is done already.
  static Routine SignIn();
  /// The custom items under an identifier, by key; empty when there are none.
  static Task<Texts> LoadItems(std::string identifier);
  static Task<std::string> CallFunction(std::string name, Texts arguments);
  static Routine SavePlayerFile(std::string name, std::string bytes);

 private:
  static Task<std::string> Send(std::string method, std::string path, std::string body);
};

/// Whether a failure means that the server itself never answered.
bool IsUnreachable(const std::exception& error);

/// A failure whose message is already a sentence of the game's, in the player's language.
class TransferFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What to tell the player about a failure, in the game's own words: what servers and the network
/// say is in English and for developers, so it never reaches the screen.
std::string DescribeTransferError(const std::exception& error);

}  // namespace game
