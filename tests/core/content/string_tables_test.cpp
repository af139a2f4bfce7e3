#include "engine/locale/string_tables.hpp"

#include <map>
#include <set>

#include "content_test.hpp"
#include "engine/locale/text_format.hpp"

namespace game {
namespace {

/// Stands for any variable of a text's own, with a value that is also valid inside a size tag.
class AnyVariable : public TextVariable {
 public:
  std::string Resolve() const override { return "50"; }
  // Answers any member with another such variable, so a path of any depth can be filled.
  std::shared_ptr<TextVariable> Member(std::string_view) const override {
    return std::make_shared<AnyVariable>();
  }
};

struct FilledText {
  std::string text;
  /// The names that the code has to supply.
  std::set<std::string> variables;
};

/// Every text of a language, by "Table/Key".
std::map<std::string, FilledText> FillAll(Locale locale) {
  // The selection stays in force after the return.
  Locale::Select(locale);
  std::map<std::string, FilledText> all;
  for (const std::string& table : StringTables::Names(locale)) {
    for (const auto& [key, pattern] : StringTables::Get(locale, table)) {
      FilledText& filled = all[table + "/" + key];
      filled.text =
          FormatText(pattern, [&](std::string_view name) -> std::shared_ptr<TextVariable> {
            // Searches the pattern for "{name.", as the doubled braces print a single one. A
            // global counts only when the text reaches into it like that; a plain "{name}" is
            // noted as the code's to supply, even if a global has the same name.
            const bool asGroup = pattern.find(fmt::format("{{{}.", name)) != std::string::npos;
            if (auto global = GlobalVariables::Find(name); global && asGroup) return global;
            filled.variables.emplace(name);
            return std::make_shared<AnyVariable>();
          });
    }
  }
  return all;
}

TEST_F(ContentTest, BothLanguagesDefineTheSameKeysOnceWithTheSameVariables) {
  // Subscribed before the tables are filled, so that whatever is logged meanwhile fails the test.
  // The maps below hold each key once and could not show a double one.
  Log::Written.Subscribe([](const LogEntry& entry) { ADD_FAILURE() << entry.message; });
  const auto english = FillAll(Locale::English());
  const auto japanese = FillAll(Locale::Japanese());
  for (const auto& [key, filled] : japanese)
    EXPECT_TRUE(english.contains(key)) << key << " has no English";
  for (const auto& [key, filled] : english) {
    const auto other = japanese.find(key);
    if (other == japanese.end()) {
      ADD_FAILURE() << key << " has no Japanese";
    } else {
      // The names are compared as sets, so a translation may change their order or repeat one.
      EXPECT_EQ(filled.variables, other->second.variables) << key;
    }
  }
}

TEST_F(ContentTest, EveryTextHasSoundTagsAndLettersThatTheFontsCanDraw) {
  for (const Locale locale : Locale::Available()) {
    for (const auto& [key, filled] : FillAll(locale))
      ExpectReadable(filled.text, fmt::format("{}/{}", locale.Code(), key));
  }
}

}  // namespace
}  // namespace game
