#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cloud {

/// A connection to the store's database: an SQLite file, or a PostgreSQL server that several
/// processes share. Statements are written once for both: parameters are `?` or `?N`, text and
/// bytes alike are blobs (BYTEA), numbers are BIGINT, and times come in as parameters. Values only
/// ever reach a statement as bound parameters, and every failure throws. Not for two threads at
/// once; each thread opens its own.
class Database {
 public:
  using Value = std::variant<int64_t, std::string_view>;
  using Values = std::initializer_list<Value>;
  /// Each column as text: numbers in decimal, blobs as their bytes, NULL as empty.
  using Row = std::vector<std::string>;

  /// A failure that another process caused at the same moment; the same steps may succeed again.
  struct Conflict : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// `where` is a folder, which then holds the SQLite file, or a PostgreSQL connection string
  /// (a `postgresql://` address or `key=value` pairs). The schema is made if it is missing.
  static std::unique_ptr<Database> Open(const std::string& where, std::string_view schema);
  static bool IsConnectionString(std::string_view where);

  virtual ~Database() = default;

  virtual std::vector<Row> Rows(std::string_view sql, Values values = {}) = 0;

  /// Runs one statement and gives the first column of its first row, if it has one.
  std::optional<std::string> Run(std::string_view sql, Values values = {});
  /// The first column of the first row as a number, with 0 for none.
  int64_t Number(std::string_view sql, Values values = {});

  /// Runs `steps` wholly or, when it throws, not at all. Steps that met a `Conflict` run again
  /// from the start, so they must not change anything outside the database.
  template <class Steps>
  auto Transact(Steps steps) {
    for (int attempt = 1;; ++attempt) {
      Begin();
      try {
        if constexpr (std::is_void_v<decltype(steps())>) {
          steps();
          Commit();
          return;
        } else {
          auto result = steps();
          Commit();
          return result;
        }
      } catch (const Conflict&) {
        Rollback();
        if (attempt == kAttempts) throw;
      } catch (...) {
        Rollback();
        throw;
      }
    }
  }

 protected:
  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;

 private:
  static constexpr int kAttempts = 20;
};

}  // namespace cloud
