#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace cloud {

/// An SQLite file. Values only ever reach a statement as bound parameters, and every failure
/// throws. Not for two threads at once.
class Database {
 public:
  using Value = std::variant<int64_t, std::string_view>;
  using Values = std::initializer_list<Value>;

  Database(const std::string& path, const char* schema);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Runs one statement and gives the first column of its first row, if it has one.
  std::optional<std::string> Run(const char* sql, Values values = {});

  /// Runs `steps` wholly or, when it throws, not at all.
  template <class Steps>
  void Transact(Steps steps) {
    Run("BEGIN IMMEDIATE");
    try {
      steps();
      Run("COMMIT");
    } catch (...) {
      Run("ROLLBACK");
      throw;
    }
  }

 private:
  void Check(int result) const;

  sqlite3* handle_ = nullptr;
};

}  // namespace cloud
