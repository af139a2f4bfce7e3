#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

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

/// The largest save file that the server keeps: the largest that the game loads, far above any
/// real game.
inline constexpr size_t kLargestFile = size_t{64} << 20;

/// A request that is turned down. The message is safe to send and holds nothing of the request.
struct Refusal : std::runtime_error {
  Refusal(int httpStatus, const char* message, int64_t waitSeconds = 0)
      : std::runtime_error(message), status(httpStatus), retryAfter(waitSeconds) {}

  int status;
  /// When asking again may succeed, in seconds; 0 when waiting does not help.
  int64_t retryAfter;
};

/// Who is asking. Wrong guesses count against the account and the address alike.
struct Caller {
  std::string player;
  std::string address;
};

struct StoreSettings {
  /// A folder for the SQLite file, or a PostgreSQL connection string.
  std::string where;
  /// All the files and forms together.
  int64_t storageLimit = int64_t{10} << 30;
  /// A code, and the game it holds, that nobody has looked up for this long is removed.
  int64_t codeLifetimeSeconds = int64_t{30} * 24 * 60 * 60;
  /// Seconds since the epoch.
  std::function<int64_t()> clock;
};

/// How often something may be done; see store.cpp.
struct Budget;

/// All that the server keeps, and the rules of who may reach it. Not for two threads at once:
/// each thread, and each process, opens a store of its own on the same place.
///
/// A game is uploaded under a code that the server picked and that nobody can find yet. The code
/// goes live with the tenth file, in the same transaction that retires the owner's earlier game,
/// so a code gives one whole game or nothing, whenever the server is stopped.
class Store {
 public:
  explicit Store(StoreSettings settings);

  /// Makes an account and returns its token. New accounts are limited by address.
  std::string AddPlayer(const std::string& address);
  std::optional<std::string> PlayerOf(std::string_view token);

  /// A code that is free, kept for the caller's next upload; an upload not finished is dropped.
  std::string CreateCode(const Caller& caller);
  /// Confirms that the code is the one the caller was given.
  void BindCode(const Caller& caller, std::string_view code);
  void SaveFile(const Caller& caller, std::string_view name, std::string_view bytes);

  /// The code's owner. Finding one lets the caller fetch that player's files while the code lives.
  std::optional<std::string> LookUpCode(const Caller& caller, std::string_view code);
  void DeleteCode(const Caller& caller, std::string_view code);

  /// A short-lived secret that `Download` exchanges for one file.
  std::string IssueTicket(const Caller& caller, std::string_view owner, std::string_view name);
  std::string Download(std::string_view ticket);

  std::string AddRestoreCode();
  bool UseRestoreCode(const Caller& caller, std::string_view code);

  void SetFormPassword(std::string_view password);
  /// Keeps the ten texts of the send form, unless the password is wrong.
  bool AcceptForm(const std::string& address, const std::map<std::string, std::string>& fields);
  /// The forms kept so far, oldest first, each as its fields and its "id".
  std::vector<std::map<std::string, std::string>> Forms();
  void DeleteForm(std::string_view id);

  /// Keeps what a support page sent, as a text of its own choosing. Turns it away when the address
  /// has sent too many lately, or when the server is full.
  void KeepMessage(const std::string& address, std::string_view text);
  /// Every kept message, oldest first.
  std::vector<std::string> Messages();

  /// Removes what has outlived its time: unused codes with their games, uploads that stopped,
  /// tickets, and budgets that are full again.
  void Sweep();

 private:
  int64_t Now() const;
  /// Spends one of each budget, or throws a refusal that says when to ask again. Call it inside a
  /// transaction, so that a refusal takes back what was spent.
  void Spend(std::initializer_list<std::pair<const Budget&, std::string_view>> budgets);
  void GiveBack(std::initializer_list<std::pair<const Budget&, std::string_view>> budgets);
  void SpendGuess(const Caller& caller);
  void GiveBackGuess(const Caller& caller);
  void RequireRoom(int64_t bytes);

  StoreSettings settings_;
  std::unique_ptr<Database> database_;
};

}  // namespace cloud
