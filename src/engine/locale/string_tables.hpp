#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/locale.hpp"

namespace engine {

/// The texts of one table in one language, by key, with their placeholders unfilled.
using StringTable = std::map<std::string, std::string, std::less<>>;

/// The files `assets/strings/<language>/<Table>.json`. A table may be spread over further files
/// named `<Table>.<feature>.json`.
class StringTables {
 public:
  /// Read on first use, and empty when there is no such table. Throws DataError for a bad file;
  /// a key that two files define is logged as a warning.
  static const StringTable& Get(Locale locale, std::string_view table);

  static std::vector<std::string> Names(Locale locale);

  /// Puts texts in place of a table's files until the run ends.
  static void Define(Locale locale, std::string table, StringTable texts);
};

}  // namespace engine
