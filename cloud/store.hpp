#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "database.hpp"

namespace cloud {

inline constexpr std::array<std::string_view, 10> kSaveNames{"SaveDataBag",
                                                             "SaveDataBagGimloCase",
                                                             "SaveDataGeneral",
                                                             "SaveDataGroundBlock",
                                                             "SaveDataGroundBlockRuin",
                                                             "SaveDataGroundOther",
                                                             "SaveDataGroundOtherRuin",
                                                             "SaveDataRuin",
                                                             "SaveDataSetting",
                                                             "SaveDataStatistics"};

/// A request that is turned down. The message is safe to send and holds nothing of the request.
struct Refusal : std::runtime_error {
  Refusal(int httpStatus, const char* message, int64_t retryAfterSeconds = 0)
      : std::runtime_error(message), status(httpStatus), retryAfter(retryAfterSeconds) {}

  int status;
  /// For a limit: how long until the same request may succeed.
  int64_t retryAfter;
};

/// Who is asking. Wrong guesses count against the account and the address alike.
struct Caller {
  std::string player;
  std::string address;
};

/// All that the server keeps, and the rules of who may reach it. Not for two threads at once.
class Store {
 public:
  /// Makes the folder, for its owner alone, if need be.
  explicit Store(const std::filesystem::path& folder);

  /// Makes an account and returns its token.
  std::string AddPlayer();
  std::optional<std::string> PlayerOf(std::string_view token);

  void SaveFile(const Caller& caller, std::string_view name, std::string_view bytes);

  /// Retires the caller's earlier code and files, so that no code gives parts of two games.
  void BindCode(const Caller& caller, std::string_view code);
  /// The code's owner. Finding one lets the caller fetch that player's files while the code lives.
  std::optional<std::string> LookUpCode(const Caller& caller, std::string_view code);
  void DeleteCode(const Caller& caller, std::string_view code);

  /// A short-lived secret that `Download` exchanges for one file.
  std::string IssueTicket(const Caller& caller, std::string_view owner, std::string_view name);
  std::string Download(std::string_view ticket);

  std::string AddRestoreCode();
  bool UseRestoreCode(const Caller& caller, std::string_view code);

  void SetFormPassword(std::string_view password);
  /// Keeps the ten texts of the send form in a new folder, unless the password is wrong.
  bool AcceptForm(const std::string& address, const std::map<std::string, std::string>& fields);

 private:
  void RequireGuessesLeft(const Caller& caller);
  void CountWrongGuess(const Caller& caller);

  std::filesystem::path folder_;
  Database database_;
};

}  // namespace cloud
