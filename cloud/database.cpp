/*
 * Picks the database engine from the text that names the store, and implements the SQLite one.
 * Queries all pass through Rows, which prepares, binds, steps and copies the results out; Run and
 * Number narrow its answer to one value, and the transaction hooks are plain statements sent the
 * same way. A failed SQLite call becomes an exception in Check.
 */
#include "database.hpp"

#include <sqlite3.h>

#include <filesystem>
#include <regex>

namespace cloud {

std::unique_ptr<Database> OpenPostgres(const std::string& connection, std::string_view schema);

namespace {

namespace fs = std::filesystem;

// The operator's commands, and the hourly sweep, open the file while the server has it.
constexpr int kBusyMilliseconds = 5000;

class SqliteDatabase final : public Database {
 public:
  SqliteDatabase(const std::string& path, std::string_view schema) {
    try {
      Check(sqlite3_open(path.c_str(), &handle_));
      sqlite3_busy_timeout(handle_, kBusyMilliseconds);
      const std::string statements =
          "PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL;" + std::string(schema);
      Check(sqlite3_exec(handle_, statements.c_str(), nullptr, nullptr, nullptr));
    } catch (const std::exception& error) {
      // A constructor that throws gets no destructor call, so the handle is closed here. Check has
      // copied SQLite's message by then, as closing would invalidate it.
      sqlite3_close(handle_);
      throw std::runtime_error(path + ": " + error.what());
    }
  }

  ~SqliteDatabase() override { sqlite3_close(handle_); }
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs only the first statement in `sql`, since the rest that SQLite reports is not asked for.
  // Results are copied into strings, so they outlive the statement.
  std::vector<Row> Rows(std::string_view sql, Values values) override {
    sqlite3_stmt* statement = nullptr;
    Check(
        sqlite3_prepare_v2(handle_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> guard(statement,
                                                                           sqlite3_finalize);
    int index = 0;
    for (const Value& value : values) Check(Bind(statement, ++index, value));

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
      Row& row = rows.emplace_back(sqlite3_column_count(statement));
      for (int column = 0; column < std::ssize(row); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        // The blob call comes first because it may convert the value, and the byte count must be
        // that of the converted form: the number 42 gives "42", length 2. NULL and an empty blob
        // both give a null pointer and leave the string empty.
        if (bytes) row[column].assign(bytes, sqlite3_column_bytes(statement, column));
      }
    }
    // The loop also ends on an error, and rows gathered before it are then discarded by the throw.
    Check(result);
    return rows;
  }

 protected:
  // Takes the write lock at the start, where the busy timeout applies. A transaction that began as
  // a reader could be refused at once when it tried to write.
  void Begin() override { Rows("BEGIN IMMEDIATE", {}); }
  void Commit() override { Rows("COMMIT", {}); }
  void Rollback() override { Rows("ROLLBACK", {}); }

 private:
  static int Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) {
      return sqlite3_bind_int64(statement, index, *number);
    }
    const auto bytes = std::get<std::string_view>(value);
    // A null pointer would bind NULL instead of an empty blob, hence the "". SQLITE_STATIC means
    // that SQLite keeps no copy: the caller's bytes must stay in place until Rows finalizes the
    // statement.
    return sqlite3_bind_blob64(statement, index, bytes.empty() ? "" : bytes.data(), bytes.size(),
                               SQLITE_STATIC);
  }

  void Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
      throw std::runtime_error(sqlite3_errmsg(handle_));
    }
  }

  sqlite3* handle_ = nullptr;
};

}  // namespace

bool Database::IsConnectionString(std::string_view where) {
  static const std::regex kPattern(R"(^(postgres(ql)?://|\s*\w+\s*=))");
  return std::regex_search(where.begin(), where.end(), kPattern);
}

std::unique_ptr<Database> Database::Open(const std::string& where, std::string_view schema) {
  if (IsConnectionString(where)) return OpenPostgres(where, schema);
  // Only a folder made just now is closed to other users; an existing one keeps its permissions.
  if (fs::create_directories(where)) fs::permissions(where, fs::perms::owner_all);
  return std::make_unique<SqliteDatabase>((fs::path(where) / "cloud.sqlite").string(), schema);
}

std::optional<std::string> Database::Run(std::string_view sql, Values values) {
  std::vector<Row> rows = Rows(sql, values);
  if (rows.empty() || rows[0].empty()) return std::nullopt;
  return std::move(rows[0][0]);
}

// NULL arrives as empty text and gives 0, like a missing row. Text that does not start with a
// number makes stoll throw.
int64_t Database::Number(std::string_view sql, Values values) {
  const auto first = Run(sql, values);
  return first && !first->empty() ? std::stoll(*first) : 0;
}

}  // namespace cloud
