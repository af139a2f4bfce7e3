/*
 * Runs SQL on PostgreSQL through libpq, over one connection held for the object's whole life. Rows
 * renumbers the placeholders, sends values in binary and reads results as text; Execute sends
 * statements without values. Both pass their result to Check, which turns failures into
 * exceptions. The flag inTransaction_ decides whether a broken connection may be opened again.
 * Nothing here locks, so calls on one object must not overlap.
 */
#include <endian.h>
#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "database.hpp"

namespace cloud {
namespace {

constexpr Oid kBigint = 20;
constexpr Oid kBytea = 17;
// Another process took the row first, or the two waited on each other.
constexpr std::array<std::string_view, 3> kConflicts{"40001", "40P01", "23505"};
// Two servers that start at once must not both make the tables.
constexpr auto kSchemaLock = "SELECT pg_advisory_xact_lock(3015)";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

/// `?` and `?N` become `$N`.
std::string Numbered(std::string_view sql) {
  // "a = ? AND b = ?" becomes "a = $1 AND b = $2". Bare marks are counted without regard to
  // numbered ones, so a statement must not mix the two.
  std::string out;
  int next = 0;
  bool quoted = false;
  for (size_t i = 0; i < sql.size(); ++i) {
    const char letter = sql[i];
    // A doubled quote inside a literal flips this twice and so leaves it right.
    if (letter == '\'') quoted = !quoted;
    if (letter != '?' || quoted) {
      out += letter;
      continue;
    }
    out += '$';
    if (i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1]))) continue;
    out += std::to_string(++next);
  }
  return out;
}

std::string FromHex(const char* text, int length) {
  // The server writes bytes as \x followed by two digits each.
  std::string bytes;
  bytes.reserve(length / 2);
  // Setting bit 0x20 turns A to F into lower case, so "\x4a6F" gives "Jo".
  const auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  for (int i = 2; i + 1 < length; i += 2) {
    bytes += static_cast<char>(digit(text[i]) << 4 | digit(text[i + 1]));
  }
  return bytes;
}

class PostgresDatabase final : public Database {
 public:
  PostgresDatabase(const std::string& connection, std::string_view schema)
      : handle_(PQconnectdb(connection.c_str())) {
    if (PQstatus(handle_) != CONNECTION_OK) {
      // libpq gives a handle even on failure. The message is copied first because PQfinish frees
      // it, and the destructor does not run when a constructor throws.
      const std::string message = PQerrorMessage(handle_);
      PQfinish(handle_);
      throw std::runtime_error("Cannot reach the database: " + message);
    }
    PQsetNoticeProcessor(handle_, [](void*, const char*) {}, nullptr);
    // The lock lasts until the transaction ends, so it has to be taken in the same one, before the
    // schema. The schema runs at each start and must bear repeating.
    Transact([&] {
      Rows(kSchemaLock, {});
      Execute(std::string(schema));
    });
  }

  ~PostgresDatabase() override { PQfinish(handle_); }
  PostgresDatabase(const PostgresDatabase&) = delete;
  PostgresDatabase& operator=(const PostgresDatabase&) = delete;

  std::vector<Row> Rows(std::string_view sql, Values values) override {
    Reconnect();
    // Sized in advance because data points into it; growing would leave those pointers dangling.
    std::vector<int64_t> numbers(values.size());
    std::vector<Oid> types;
    std::vector<const char*> data;
    std::vector<int> lengths;
    for (const Value& value : values) {
      if (const auto* number = std::get_if<int64_t>(&value)) {
        // A binary bigint is eight bytes, highest first.
        numbers[data.size()] = static_cast<int64_t>(htobe64(static_cast<uint64_t>(*number)));
        types.push_back(kBigint);
        data.push_back(reinterpret_cast<const char*>(&numbers[data.size()]));
        lengths.push_back(sizeof(int64_t));
      } else {
        const auto bytes = std::get<std::string_view>(value);
        types.push_back(kBytea);
        // A null pointer would mean SQL NULL, and an empty view may hold one.
        data.push_back(bytes.empty() ? "" : bytes.data());
        lengths.push_back(static_cast<int>(bytes.size()));
      }
    }
    const std::vector<int> binary(data.size(), 1);
    const std::string numbered = Numbered(sql);
    const auto run = [&] {
      return Result(PQexecParams(handle_, numbered.c_str(), static_cast<int>(data.size()),
                                 types.data(), data.data(), lengths.data(), binary.data(), 0),
                    PQclear);
    };
    Result result = run();
    // A read may run again on a new connection; a write may have been done before the old one
    // broke, so it fails.
    if (Lost(result.get()) && sql.starts_with("SELECT")) result = run();
    Check(result.get());

    std::vector<Row> rows(PQntuples(result.get()));
    const int columns = PQnfields(result.get());
    for (int r = 0; r < std::ssize(rows); ++r) {
      rows[r].resize(columns);
      for (int c = 0; c < columns; ++c) {
        // For NULL libpq gives an empty string, so callers cannot tell the two apart.
        const char* text = PQgetvalue(result.get(), r, c);
        const int length = PQgetlength(result.get(), r, c);
        rows[r][c] =
            PQftype(result.get(), c) == kBytea ? FromHex(text, length) : std::string(text, length);
      }
    }
    return rows;
  }

 protected:
  void Begin() override {
    Reconnect();
    const Result result(PQexec(handle_, "BEGIN"), PQclear);
    // The break may show only on sending. Nothing has been done yet, so BEGIN can be repeated.
    if (Lost(result.get())) {
      Execute("BEGIN");
    } else {
      Check(result.get());
    }
    inTransaction_ = true;
  }
  void Commit() override {
    // Cleared first, so that a later call can reconnect even if this one fails.
    inTransaction_ = false;
    Execute("COMMIT");
  }
  void Rollback() override {
    inTransaction_ = false;
    Execute("ROLLBACK");
  }

 private:
  void Execute(const std::string& statements) {
    const Result result(PQexec(handle_, statements.c_str()), PQclear);
    Check(result.get());
  }

  /// A connection that the server dropped is opened again, between transactions only.
  void Reconnect() {
    // Inside a transaction a new connection would run the remaining statements without the earlier
    // ones.
    if (!inTransaction_ && PQstatus(handle_) == CONNECTION_BAD) PQreset(handle_);
  }

  /// Whether the statement failed for a connection that was found broken, and is now open again.
  bool Lost(const PGresult* result) {
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return false;
    // An ordinary SQL error leaves the connection good and is not retried.
    if (inTransaction_ || PQstatus(handle_) != CONNECTION_BAD) return false;
    PQreset(handle_);
    return PQstatus(handle_) == CONNECTION_OK;
  }

  void Check(const PGresult* result) const {
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    // Null when the failure arose in the client, as with a lost connection; that is never a
    // Conflict.
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    std::string message = PQerrorMessage(handle_);
    if (state && std::ranges::find(kConflicts, state) != kConflicts.end()) throw Conflict(message);
    throw std::runtime_error(message.empty() ? "The database failed" : message);
  }

  PGconn* handle_;
  bool inTransaction_ = false;
};

}  // namespace

std::unique_ptr<Database> OpenPostgres(const std::string& connection, std::string_view schema) {
  return std::make_unique<PostgresDatabase>(connection, schema);
}

}  // namespace cloud
