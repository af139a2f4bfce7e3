#include "database.hpp"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace cloud {
namespace {

// The operator's commands may open the file while the server has it.
constexpr int kBusyMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) {
    return sqlite3_bind_int64(statement, index, *number);
  }
  const auto bytes = std::get<std::string_view>(value);
  return sqlite3_bind_blob64(statement, index, bytes.empty() ? "" : bytes.data(), bytes.size(),
                             SQLITE_STATIC);
}

}  // namespace

Database::Database(const std::string& path, const char* schema) {
  try {
    Check(sqlite3_open(path.c_str(), &handle_));
    sqlite3_busy_timeout(handle_, kBusyMilliseconds);
    Check(sqlite3_exec(handle_, schema, nullptr, nullptr, nullptr));
  } catch (const std::exception& error) {
    sqlite3_close(handle_);
    throw std::runtime_error(path + ": " + error.what());
  }
}

Database::~Database() { sqlite3_close(handle_); }

std::optional<std::string> Database::Run(const char* sql, Values values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> guard(statement,
                                                                         sqlite3_finalize);
  int index = 0;
  for (const Value& value : values) Check(Bind(statement, ++index, value));

  std::optional<std::string> first;
  int result = 0;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    if (first) continue;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    first.emplace(bytes, bytes + sqlite3_column_bytes(statement, 0));
  }
  Check(result);
  return first;
}

void Database::Check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_DONE)
    throw std::runtime_error(sqlite3_errmsg(handle_));
}

}  // namespace cloud
