/*
 * Keeps accounts, games, forms, messages and rate limits in one SQL database, and decides who may
 * reach them. `CreateCode` inserts a game with live = 0, `SaveFile` fills it and sets live = 1
 * with the tenth file, and `LookUpCode` records who found the code. `IssueTicket` and `DeleteCode`
 * check that record, and `Download` trades a ticket for bytes. Steps that must hold together run
 * inside `Transact`, where a thrown `Refusal` undoes them. `Spend` and `GiveBack` limit repeats,
 * `RequireRoom` caps the total size, and `Sweep` clears what has expired.
 */
#include "store.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "secrets.hpp"

namespace cloud {

/// At most `count` spends at once, and one more every `seconds / count` after that.
struct Budget {
  // Part of the stored key, so two budgets must not share a kind, and renaming one starts its
  // counts afresh.
  std::string_view kind;
  int64_t count;
  int64_t seconds;
  const char* refusal;

  // Whole seconds, rounded down: 3600 / 20 is 180. A count above `seconds` would give 0, and the
  // budget would then limit nothing.
  int64_t Interval() const { return seconds / count; }
};

namespace {

constexpr int kSecretDigits = 64;
constexpr int kIdDigits = 24;
constexpr int kRestoreCodeDigits = 12;
constexpr size_t kCodeLength = 10;
constexpr int kCodeTries = 10;
constexpr int64_t kHour = 60 * 60;
constexpr int64_t kTicketSeconds = 5 * 60;
// An upload sends its files one after another; one that stops for this long was cut off.
constexpr int64_t kUploadIdleSeconds = 15 * 60;
// How stale an account's last-seen time may get before it is written again.
constexpr int64_t kSeenPrecision = 24 * kHour;

// A carrier can put thousands of accounts behind one address, so an address gets more than an
// account. Only wrong codes are guesses: a found code, an upload and a sign-in cost nothing.
constexpr auto kTooManyGuesses = "Too many wrong codes. Try again later.";
constexpr Budget kGuessesOfAccount{"guesses of an account", 20, kHour, kTooManyGuesses};
constexpr Budget kGuessesFromAddress{"guesses from an address", 100, kHour, kTooManyGuesses};
constexpr Budget kAccountsFromAddress{"accounts from an address", 600, kHour,
                                      "Too many new accounts from here. Try again later."};
constexpr Budget kFormsFromAddress{"forms from an address", 10, kHour,
                                   "Too many forms from here. Try again later."};
constexpr Budget kMessagesFromAddress{"messages from an address", 5, kHour,
                                      "Too many messages from here. Try again later."};

// Tokens, tickets and both kinds of code are kept as hashes. A game's code holds no file until
// it is picked, and a game is live once all ten files are in; each owner has at most one of each.
constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id BYTEA PRIMARY KEY, token BYTEA NOT NULL UNIQUE, seen BIGINT NOT NULL);
  CREATE TABLE IF NOT EXISTS games (
    code BYTEA PRIMARY KEY, owner BYTEA NOT NULL, live BIGINT NOT NULL, size BIGINT NOT NULL,
    used BIGINT NOT NULL, UNIQUE (owner, live));
  CREATE TABLE IF NOT EXISTS game_files (
    code BYTEA NOT NULL REFERENCES games ON DELETE CASCADE, name BYTEA NOT NULL,
    size BIGINT NOT NULL, bytes BYTEA NOT NULL, PRIMARY KEY (code, name));
  CREATE TABLE IF NOT EXISTS code_lookups (
    player BYTEA NOT NULL, code BYTEA NOT NULL REFERENCES games ON DELETE CASCADE,
    PRIMARY KEY (player, code));
  CREATE INDEX IF NOT EXISTS lookups_of_code ON code_lookups (code);
  CREATE TABLE IF NOT EXISTS file_tickets (
    ticket BYTEA PRIMARY KEY, code BYTEA NOT NULL REFERENCES games ON DELETE CASCADE,
    name BYTEA NOT NULL, expires BIGINT NOT NULL);
  CREATE INDEX IF NOT EXISTS tickets_of_code ON file_tickets (code);
  CREATE TABLE IF NOT EXISTS restore_codes (code BYTEA PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS budgets (key BYTEA PRIMARY KEY, due BIGINT NOT NULL);
  CREATE TABLE IF NOT EXISTS server_settings (name BYTEA PRIMARY KEY, value BYTEA NOT NULL);
  CREATE TABLE IF NOT EXISTS forms (id BYTEA PRIMARY KEY, at BIGINT NOT NULL, size BIGINT NOT NULL);
  CREATE TABLE IF NOT EXISTS messages (
    id BYTEA PRIMARY KEY, at BIGINT NOT NULL, size BIGINT NOT NULL, text BYTEA NOT NULL);
  CREATE TABLE IF NOT EXISTS form_fields (
    form BYTEA NOT NULL REFERENCES forms ON DELETE CASCADE, name BYTEA NOT NULL,
    value BYTEA NOT NULL, PRIMARY KEY (form, name));
)";

constexpr auto kFormPassword = "form password";

int64_t SystemClock() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void RequireSaveName(std::string_view name) {
  if (std::ranges::find(kSaveNames, name) == kSaveNames.end()) throw Refusal(400, "Unknown file");
}

// Lets both letter cases through, as `RandomCode` makes both. The hash differs by case, so a code
// has to be sent exactly as it was given.
bool IsWellFormed(std::string_view code) {
  return code.size() == kCodeLength &&
         std::ranges::all_of(code, [](unsigned char digit) { return std::isxdigit(digit); });
}

/// Ten hex digits, each letter in either case.
std::string RandomCode() {
  std::string code = RandomHex(kCodeLength);
  const std::string cases = RandomHex(kCodeLength);
  for (size_t i = 0; i < code.size(); ++i) {
    // '8', '9' and 'a' to 'f' are half of the 16 digits, so a letter turns upper case half of the
    // time. Decimal digits stay as they are.
    if (cases[i] >= '8') code[i] = static_cast<char>(std::toupper(code[i]));
  }
  return code;
}

// The newline parts the kind from the name, so no two pairs run together into one key. Hashing
// keeps addresses out of the table as plain text.
std::string KeyOf(const Budget& budget, std::string_view who) {
  return Hash(std::string(budget.kind) + '\n' + std::string(who));
}

}  // namespace

// `settings_` is declared before `database_`, so it is already filled when `Open` reads `where`
// from it; the parameter has been moved from by then.
Store::Store(StoreSettings settings)
    : settings_(std::move(settings)), database_(Database::Open(settings_.where, kSchema)) {
  if (!settings_.clock) settings_.clock = SystemClock;
}

int64_t Store::Now() const { return settings_.clock(); }

std::string Store::AddPlayer(const std::string& address) {
  // The plain token exists only in this return value; the table gets its hash, so a lost token
  // cannot be read back.
  std::string token = RandomHex(kSecretDigits);
  database_->Transact([&] {
    Spend({{kAccountsFromAddress, address}});
    database_->Run("INSERT INTO accounts VALUES (?, ?, ?)",
                   {RandomHex(kIdDigits), Hash(token), Now()});
  });
  return token;
}

std::optional<std::string> Store::PlayerOf(std::string_view token) {
  const std::string hashed = Hash(token);
  const auto rows = database_->Rows("SELECT id, seen FROM accounts WHERE token = ?", {hashed});
  if (rows.empty()) return std::nullopt;
  // Saves a write on most requests: an account seen 23 hours ago is left alone, one seen 25 hours
  // ago is updated. `Sweep` may thus see a time up to a day too old, so the code lifetime must
  // stay well above a day.
  if (std::stoll(rows[0][1]) < Now() - kSeenPrecision) {
    database_->Run("UPDATE accounts SET seen = ? WHERE token = ?", {Now(), hashed});
  }
  return rows[0][0];
}

std::string Store::CreateCode(const Caller& caller) {
  for (int tries = 0; tries < kCodeTries; ++tries) {
    std::string code = RandomCode();
    const bool free = database_->Transact([&] {
      // Frees the owner's single live = 0 place, and cascades to files already sent. Without it
      // the insert would conflict on (owner, live) and look like a taken code at every try. The
      // live game stays.
      database_->Run("DELETE FROM games WHERE owner = ? AND live = 0", {caller.player});
      return database_
          ->Run("INSERT INTO games VALUES (?, ?, 0, 0, ?) ON CONFLICT DO NOTHING RETURNING 1",
                {Hash(code), caller.player, Now()})
          .has_value();
    });
    if (free) return code;
  }
  throw std::runtime_error("No free code was found");
}

void Store::BindCode(const Caller& caller, std::string_view code) {
  if (!IsWellFormed(code)) throw Refusal(400, "Malformed code");
  // Only the code that the server gave: binding tells nothing of anyone else's codes.
  const auto bound = database_->Run(
      "UPDATE games SET used = ? WHERE code = ? AND owner = ? AND live = 0 RETURNING 1",
      {Now(), Hash(code), caller.player});
  if (!bound) throw Refusal(409, "The code was not given to you. Send the save again.");
}

void Store::SaveFile(const Caller& caller, std::string_view name, std::string_view bytes) {
  RequireSaveName(name);
  if (bytes.size() > kLargestFile) throw Refusal(413, "The file is too large");
  const auto size = static_cast<int64_t>(bytes.size());
  database_->Transact([&] {
    // One statement finds the caller's unfinished upload and renews its idle time. UNIQUE (owner,
    // live) means that at most one row matches.
    const auto code =
        database_->Run("UPDATE games SET used = ? WHERE owner = ? AND live = 0 RETURNING code",
                       {Now(), caller.player});
    if (!code) throw Refusal(409, "The upload has ended. Send the save again.");
    const int64_t replaced =
        database_->Number("SELECT size FROM game_files WHERE code = ? AND name = ?", {*code, name});
    // Sending a file again counts only the difference: 700 bytes over 500 need room for 200. A
    // smaller replacement gives a negative number and passes even when the store is full.
    RequireRoom(size - replaced);
    database_->Run(
        "INSERT INTO game_files VALUES (?, ?, ?, ?) ON CONFLICT (code, name) DO UPDATE "
        "SET size = excluded.size, bytes = excluded.bytes",
        {*code, name, size, bytes});
    // Must stay the sum of the game's file sizes, because `RequireRoom` adds up `games` and does
    // not look at `game_files`.
    database_->Run("UPDATE games SET size = size + ? WHERE code = ?", {size - replaced, *code});
    // The key (code, name) and the name check above make ten rows mean ten different saves; a file
    // sent twice still counts once.
    if (database_->Number("SELECT count(*) FROM game_files WHERE code = ?", {*code}) <
        std::ssize(kSaveNames)) {
      return;
    }
    // Has to come before the update, or two rows of one owner would both have live = 1 and break
    // the unique rule. The old files, lookups and tickets go with the old row. Until then both
    // games count towards the storage limit.
    database_->Run("DELETE FROM games WHERE owner = ? AND live = 1", {caller.player});
    database_->Run("UPDATE games SET live = 1 WHERE code = ?", {*code});
  });
}

std::optional<std::string> Store::LookUpCode(const Caller& caller, std::string_view code) {
  // A code of another shape belongs to nobody, so telling so gives nothing away.
  if (!IsWellFormed(code)) return std::nullopt;
  return database_->Transact([&] {
    // Spent before looking, so a caller who is out of guesses is refused even with a right code. A
    // miss returns normally and the guess stays spent.
    SpendGuess(caller);
    auto owner =
        database_->Run("SELECT owner FROM games WHERE code = ? AND live = 1", {Hash(code)});
    if (!owner) return owner;
    GiveBackGuess(caller);
    // This row is the permission that `IssueTicket` and `DeleteCode` look for. It disappears with
    // the game, so a newer game of the same owner needs a lookup of its new code.
    database_->Run("INSERT INTO code_lookups VALUES (?, ?) ON CONFLICT DO NOTHING",
                   {caller.player, Hash(code)});
    database_->Run("UPDATE games SET used = ? WHERE code = ?", {Now(), Hash(code)});
    return owner;
  });
}

void Store::DeleteCode(const Caller& caller, std::string_view code) {
  // Either the owner or a player who has looked the code up may delete it. The refusal is the same
  // for an unknown code and for one the caller has no right to, so it does not tell them apart.
  const auto owner = database_->Run(
      "DELETE FROM games WHERE code = ?1 AND live = 1 AND (owner = ?2 OR "
      "EXISTS (SELECT 1 FROM code_lookups WHERE code = ?1 AND player = ?2)) RETURNING owner",
      {Hash(code), caller.player});
  if (!owner) throw Refusal(403, "The code is no longer valid");
}

std::string Store::IssueTicket(const Caller& caller, std::string_view owner,
                               std::string_view name) {
  RequireSaveName(name);
  std::string ticket = RandomHex(kSecretDigits);
  database_->Transact([&] {
    // Joins the owner's live game with the caller's own lookup of it; knowing the owner's id alone
    // finds no row.
    const auto code = database_->Run(
        "SELECT code FROM games JOIN code_lookups USING (code) "
        "WHERE owner = ? AND live = 1 AND player = ?",
        {owner, caller.player});
    if (!code) throw Refusal(403, "The code is no longer valid");
    database_->Run("UPDATE games SET used = ? WHERE code = ?", {Now(), *code});
    database_->Run("INSERT INTO file_tickets VALUES (?, ?, ?, ?)",
                   {Hash(ticket), *code, name, Now() + kTicketSeconds});
  });
  return ticket;
}

std::string Store::Download(std::string_view ticket) {
  // The ticket is not used up here: one issued at second 1000 works, again if need be, through
  // second 1300. The join finds nothing once the game has been deleted, even if the ticket has
  // time left.
  auto bytes = database_->Run(
      "SELECT bytes FROM file_tickets JOIN game_files "
      "ON game_files.code = file_tickets.code AND game_files.name = file_tickets.name "
      "WHERE ticket = ? AND expires >= ?",
      {Hash(ticket), Now()});
  if (!bytes) throw Refusal(404, "No such file");
  return std::move(*bytes);
}

std::string Store::AddRestoreCode() {
  std::string code = RandomHex(kRestoreCodeDigits);
  database_->Run("INSERT INTO restore_codes VALUES (?)", {Hash(code)});
  return code;
}

bool Store::UseRestoreCode(const Caller& caller, std::string_view code) {
  return database_->Transact([&] {
    SpendGuess(caller);
    // Checking and using up are one statement, so a code succeeds once even when two requests
    // bring it together.
    const bool used =
        database_->Run("DELETE FROM restore_codes WHERE code = ? RETURNING 1", {Hash(code)})
            .has_value();
    if (used) GiveBackGuess(caller);
    return used;
  });
}

void Store::SetFormPassword(std::string_view password) {
  database_->Run(
      "INSERT INTO server_settings VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = "
      "excluded.value",
      {kFormPassword, HashPassword(password)});
}

bool Store::AcceptForm(const std::string& address,
                       const std::map<std::string, std::string>& fields) {
  const auto field = [&](std::string_view name) -> const std::string& {
    const auto found = fields.find(std::string(name));
    if (found == fields.end()) throw Refusal(400, "The form is incomplete");
    return found->second;
  };
  // The results are ignored; the loop is there to throw on a missing save before a guess is spent.
  for (const std::string_view name : kSaveNames) field(name);
  // The slow hash runs outside the transaction, with the guess already spent.
  database_->Transact([&] { Spend({{kGuessesFromAddress, address}}); });
  const auto hashed =
      database_->Run("SELECT value FROM server_settings WHERE name = ?", {kFormPassword});
  // While no password has been set, every form is turned away, and the guess stays spent.
  if (!hashed || !PasswordMatches(field("password"), *hashed)) return false;

  int64_t size = 0;
  for (const std::string_view name : kSaveNames) size += std::ssize(field(name));
  database_->Transact([&] {
    GiveBack({{kGuessesFromAddress, address}});
    Spend({{kFormsFromAddress, address}});
    RequireRoom(size);
    const std::string id = RandomHex(kIdDigits);
    database_->Run("INSERT INTO forms VALUES (?, ?, ?)", {id, Now(), size});
    // Stores the ten known names and nothing else from the map, so the password is not kept.
    for (const std::string_view name : kSaveNames) {
      database_->Run("INSERT INTO form_fields VALUES (?, ?, ?)", {id, name, field(name)});
    }
  });
  return true;
}

std::vector<std::map<std::string, std::string>> Store::Forms() {
  std::vector<std::map<std::string, std::string>> forms;
  std::string current;
  for (auto& row : database_->Rows(
           "SELECT form, name, value FROM form_fields JOIN forms ON id = form ORDER BY at, form")) {
    // The order by time and then form keeps the rows of one form together, even for two forms of
    // the same second, so a changed id marks the start of the next form.
    if (forms.empty() || row[0] != current) forms.emplace_back()["id"] = row[0];
    current = row[0];
    forms.back()[row[1]] = std::move(row[2]);
  }
  return forms;
}

void Store::DeleteForm(std::string_view id) {
  database_->Run("DELETE FROM forms WHERE id = ?", {id});
}

void Store::KeepMessage(const std::string& address, std::string_view text) {
  database_->Transact([&] {
    Spend({{kMessagesFromAddress, address}});
    RequireRoom(std::ssize(text));
    database_->Run("INSERT INTO messages VALUES (?, ?, ?, ?)",
                   {RandomHex(kIdDigits), Now(), std::ssize(text), text});
  });
}

std::vector<std::string> Store::Messages() {
  std::vector<std::string> texts;
  for (auto& row : database_->Rows("SELECT text FROM messages ORDER BY at, id")) {
    texts.push_back(std::move(row[0]));
  }
  return texts;
}

// Games go before accounts: an account that still owns a game is kept, since its rows have no
// foreign key to follow, and one whose game was just removed can go in the same sweep.
void Store::Sweep() {
  const int64_t now = Now();
  database_->Run("DELETE FROM games WHERE live = 1 AND used < ?",
                 {now - settings_.codeLifetimeSeconds});
  // `SaveFile` renews `used`, so the 15 minutes run from the last file, not from the start of the
  // upload.
  database_->Run("DELETE FROM games WHERE live = 0 AND used < ?", {now - kUploadIdleSeconds});
  database_->Run("DELETE FROM file_tickets WHERE expires < ?", {now});
  // A due time in the past acts like no row at all, because `Spend` starts from the later of that
  // time and now.
  database_->Run("DELETE FROM budgets WHERE due < ?", {now});
  database_->Run(
      "DELETE FROM accounts WHERE seen < ? AND NOT EXISTS (SELECT 1 FROM games WHERE owner = id)",
      {now - settings_.codeLifetimeSeconds});
}

void Store::Spend(std::initializer_list<std::pair<const Budget&, std::string_view>> budgets) {
  const int64_t now = Now();
  for (const auto& [budget, who] : budgets) {
    const std::string key = KeyOf(budget, who);
    // Each spend moves `due` one interval on, and is allowed while `due` is at most this far
    // ahead. With 20 an hour, the interval is 180 and the tolerance 3420: the 20th spend at once
    // finds `due` 3420 ahead and passes, and the 21st finds it 3600 ahead and must wait 180
    // seconds.
    const int64_t tolerance = budget.seconds - budget.Interval();
    // The test and the change are one statement; when its WHERE fails, no row comes back, which
    // means refused.
    const bool spent =
        database_
            ->Run(
                "INSERT INTO budgets VALUES (?1, ?2 + ?3) ON CONFLICT (key) DO UPDATE "
                "SET due = (CASE WHEN budgets.due > ?2 THEN budgets.due ELSE ?2 END) + ?3 "
                "WHERE budgets.due <= ?2 + ?4 RETURNING due",
                {key, now, budget.Interval(), tolerance})
            .has_value();
    if (spent) continue;
    const int64_t due = database_->Number("SELECT due FROM budgets WHERE key = ?", {key});
    // At least 1, because a wait of 0 would say that waiting does not help.
    throw Refusal(429, budget.refusal, std::max<int64_t>(1, due - tolerance - now));
  }
}

// Moves `due` back by one interval, which undoes one spend. It may land in the past without giving
// extra credit, as `Spend` never counts from before now.
void Store::GiveBack(std::initializer_list<std::pair<const Budget&, std::string_view>> budgets) {
  for (const auto& [budget, who] : budgets) {
    database_->Run("UPDATE budgets SET due = due - ? WHERE key = ?",
                   {budget.Interval(), KeyOf(budget, who)});
  }
}

void Store::SpendGuess(const Caller& caller) {
  Spend({{kGuessesOfAccount, caller.player}, {kGuessesFromAddress, caller.address}});
}

void Store::GiveBackGuess(const Caller& caller) {
  GiveBack({{kGuessesOfAccount, caller.player}, {kGuessesFromAddress, caller.address}});
}

// Call it in the transaction that writes, so the sum still holds when the rows go in. Filling the
// store exactly to the limit is allowed.
void Store::RequireRoom(int64_t bytes) {
  const int64_t used = database_->Number("SELECT COALESCE(SUM(size), 0) FROM games") +
                       database_->Number("SELECT COALESCE(SUM(size), 0) FROM forms") +
                       database_->Number("SELECT COALESCE(SUM(size), 0) FROM messages");
  if (bytes > 0 && used + bytes > settings_.storageLimit) {
    throw Refusal(507, "The server is full. Try again another day.");
  }
}

}  // namespace cloud
