#include "store.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "secrets.hpp"

namespace cloud {
namespace {

namespace fs = std::filesystem;

constexpr int kSecretDigits = 64;
constexpr int kIdDigits = 24;
constexpr int kRestoreCodeDigits = 12;
constexpr size_t kCodeLength = 10;
constexpr int64_t kTicketSeconds = 5 * 60;
constexpr int64_t kGuessMemorySeconds = 60 * 60;
constexpr int kWrongGuessLimit = 30;

// Tokens, tickets and both kinds of code are kept as hashes.
constexpr auto kSchema = R"(
  PRAGMA foreign_keys = ON;
  CREATE TABLE IF NOT EXISTS players (id PRIMARY KEY, token UNIQUE);
  CREATE TABLE IF NOT EXISTS files (player, name, bytes, PRIMARY KEY (player, name));
  CREATE TABLE IF NOT EXISTS codes (code PRIMARY KEY, owner UNIQUE);
  CREATE TABLE IF NOT EXISTS lookups (
    player, code REFERENCES codes ON DELETE CASCADE, PRIMARY KEY (player, code));
  CREATE TABLE IF NOT EXISTS tickets (
    ticket PRIMARY KEY, code REFERENCES codes ON DELETE CASCADE, name, expires);
  CREATE TABLE IF NOT EXISTS restore_codes (code PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS wrong_guesses (player, address, expires);
  CREATE TABLE IF NOT EXISTS settings (name PRIMARY KEY, value);
)";

const fs::path& MakePrivateFolder(const fs::path& folder) {
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  return folder;
}

void RequireSaveName(std::string_view name) {
  if (std::ranges::find(kSaveNames, name) == kSaveNames.end()) throw Refusal(400, "Unknown file");
}

bool IsWellFormed(std::string_view code) {
  return code.size() == kCodeLength &&
         std::ranges::all_of(code, [](unsigned char digit) { return std::isxdigit(digit); });
}

}  // namespace

Store::Store(const fs::path& folder)
    : folder_(MakePrivateFolder(folder)), database_(folder_ / "cloud.sqlite", kSchema) {}

std::string Store::AddPlayer() {
  std::string token = RandomHex(kSecretDigits);
  database_.Run("INSERT INTO players VALUES (?, ?)", {RandomHex(kIdDigits), Hash(token)});
  return token;
}

std::optional<std::string> Store::PlayerOf(std::string_view token) {
  return database_.Run("SELECT id FROM players WHERE token = ?", {Hash(token)});
}

void Store::SaveFile(const Caller& caller, std::string_view name, std::string_view bytes) {
  RequireSaveName(name);
  database_.Run("REPLACE INTO files VALUES (?, ?, ?)", {caller.player, name, bytes});
}

void Store::BindCode(const Caller& caller, std::string_view code) {
  if (!IsWellFormed(code)) throw Refusal(400, "Malformed code");
  RequireGuessesLeft(caller);
  // Binding tells whether a code is taken, so it is a guess whatever comes of it.
  CountWrongGuess(caller);
  const auto owner = database_.Run("SELECT owner FROM codes WHERE code = ?", {Hash(code)});
  if (owner && owner != caller.player) throw Refusal(409, "The code is in use");
  database_.Transact([&] {
    database_.Run("DELETE FROM codes WHERE owner = ?", {caller.player});
    database_.Run("DELETE FROM files WHERE player = ?", {caller.player});
    database_.Run("INSERT INTO codes VALUES (?, ?)", {Hash(code), caller.player});
  });
}

std::optional<std::string> Store::LookUpCode(const Caller& caller, std::string_view code) {
  RequireGuessesLeft(caller);
  auto owner = database_.Run("SELECT owner FROM codes WHERE code = ?", {Hash(code)});
  if (owner) {
    database_.Run("INSERT OR IGNORE INTO lookups VALUES (?, ?)", {caller.player, Hash(code)});
  } else {
    CountWrongGuess(caller);
  }
  return owner;
}

void Store::DeleteCode(const Caller& caller, std::string_view code) {
  database_.Transact([&] {
    const auto owner = database_.Run(
        "DELETE FROM codes WHERE code = ?1 AND (owner = ?2 OR "
        "EXISTS (SELECT 1 FROM lookups WHERE code = ?1 AND player = ?2)) RETURNING owner",
        {Hash(code), caller.player});
    if (!owner) throw Refusal(403, "The code is no longer valid");
    database_.Run("DELETE FROM files WHERE player = ?", {*owner});
  });
}

std::string Store::IssueTicket(const Caller& caller, std::string_view owner,
                               std::string_view name) {
  RequireSaveName(name);
  const auto code = database_.Run(
      "SELECT code FROM codes JOIN lookups USING (code) WHERE owner = ? AND player = ?",
      {owner, caller.player});
  if (!code) throw Refusal(403, "The code is no longer valid");
  std::string ticket = RandomHex(kSecretDigits);
  database_.Run("DELETE FROM tickets WHERE expires < unixepoch()");
  database_.Run("INSERT INTO tickets VALUES (?, ?, ?, unixepoch() + ?)",
                {Hash(ticket), *code, name, kTicketSeconds});
  return ticket;
}

std::string Store::Download(std::string_view ticket) {
  auto bytes = database_.Run(
      "SELECT bytes FROM tickets JOIN codes USING (code) "
      "JOIN files ON player = owner AND files.name = tickets.name "
      "WHERE ticket = ? AND expires >= unixepoch()",
      {Hash(ticket)});
  if (!bytes) throw Refusal(404, "No such file");
  return std::move(*bytes);
}

std::string Store::AddRestoreCode() {
  std::string code = RandomHex(kRestoreCodeDigits);
  database_.Run("INSERT INTO restore_codes VALUES (?)", {Hash(code)});
  return code;
}

bool Store::UseRestoreCode(const Caller& caller, std::string_view code) {
  RequireGuessesLeft(caller);
  if (database_.Run("DELETE FROM restore_codes WHERE code = ? RETURNING 1", {Hash(code)})) {
    return true;
  }
  CountWrongGuess(caller);
  return false;
}

void Store::SetFormPassword(std::string_view password) {
  database_.Run("REPLACE INTO settings VALUES ('form password', ?)", {HashPassword(password)});
}

bool Store::AcceptForm(const std::string& address,
                       const std::map<std::string, std::string>& fields) {
  const auto field = [&](std::string_view name) -> const std::string& {
    const auto found = fields.find(std::string(name));
    if (found == fields.end()) throw Refusal(400, "The form is incomplete");
    return found->second;
  };
  const Caller caller{address, address};
  RequireGuessesLeft(caller);
  const auto hashed = database_.Run("SELECT value FROM settings WHERE name = 'form password'");
  if (!hashed || !PasswordMatches(field("password"), *hashed)) {
    CountWrongGuess(caller);
    return false;
  }

  for (const std::string_view name : kSaveNames) field(name);
  const fs::path folder = folder_ / "forms" / RandomHex(kIdDigits);
  fs::create_directories(folder);
  for (const std::string_view name : kSaveNames) {
    std::ofstream file(folder / (std::string(name) + ".json"), std::ios::binary);
    if (!(file << field(name) << std::flush)) throw std::runtime_error("Cannot store a form");
  }
  return true;
}

void Store::RequireGuessesLeft(const Caller& caller) {
  const auto count = database_.Run(
      "SELECT count(*) FROM wrong_guesses "
      "WHERE (player = ? OR address = ?) AND expires >= unixepoch()",
      {caller.player, caller.address});
  if (std::stoi(*count) >= kWrongGuessLimit) {
    throw Refusal(429, "Too many tries. Wait an hour.", kGuessMemorySeconds);
  }
}

void Store::CountWrongGuess(const Caller& caller) {
  database_.Run("DELETE FROM wrong_guesses WHERE expires < unixepoch()");
  database_.Run("INSERT INTO wrong_guesses VALUES (?, ?, unixepoch() + ?)",
                {caller.player, caller.address, kGuessMemorySeconds});
}

}  // namespace cloud
