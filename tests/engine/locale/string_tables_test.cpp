/*
 * Checks the texts that ship with the game: both languages must have the same keys, and each text,
 * once its placeholders are filled and its tags parsed, must leave only icons, line breaks and
 * letters that the label can draw.
 */
#include "engine/locale/string_tables.hpp"

#include <set>

#include "engine/locale/text_format.hpp"
#include "engine/text/label.hpp"
#include "engine/text/rich_text.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

/// Stands for any variable or group, with a value that is also valid inside a size tag.
class AnyVariable : public TextVariable {
 public:
  std::string Resolve() const override { return "50"; }
  std::shared_ptr<TextVariable> Member(std::string_view) const override {
    // Another of its kind, so that dotted names resolve however deep they go.
    return std::make_shared<AnyVariable>();
  }
};

std::set<std::string> KeysOf(Locale locale) {
  std::set<std::string> keys;
  for (const std::string& table : StringTables::Names(locale)) {
    // The table's name keeps equal keys of two tables apart. The set is also sorted, as
    // set_symmetric_difference needs.
    for (const auto& [key, text] : StringTables::Get(locale, table)) keys.insert(table + "/" + key);
  }
  return keys;
}

using ShippedTextsTest = SceneTest;

TEST_F(ShippedTextsTest, EveryKeyIsDefinedOnceInEachLanguage) {
  // A set drops duplicates unseen, so a key defined twice can show only through what is logged
  // while the tables are read.
  Log::Written.Subscribe([](const LogEntry& entry) { ADD_FAILURE() << entry.message; });
  std::vector<std::string> inOneLanguageOnly;
  std::ranges::set_symmetric_difference(KeysOf(Locale::English()), KeysOf(Locale::Japanese()),
                                        std::back_inserter(inOneLanguageOnly));
  EXPECT_EQ(inOneLanguageOnly, std::vector<std::string>());
}

TEST_F(ShippedTextsTest, EveryTextHasSoundTagsAndLettersThatTheFontsCanDraw) {
  IconSheet anyIndex;
  for (int i = 0; i < 64; ++i) anyIndex.Add(Sprite::White());
  const VariableLookup anyName = [](std::string_view) { return std::make_shared<AnyVariable>(); };

  for (const Locale locale : Locale::Available()) {
    for (const std::string& table : StringTables::Names(locale)) {
      for (const auto& [key, pattern] : StringTables::Get(locale, table)) {
        const RichText text = ParseRichText(FormatText(pattern, anyName), 40, anyIndex);
        // A '<' or '{' left over means that a tag or placeholder was not understood.
        const bool sound = std::ranges::all_of(text.items, [](const TextItem& item) {
          return item.IsIcon() || item.code == '\n' ||
                 (item.code != '<' && item.code != '{' && Label::CanDraw(item.code));
        });
        EXPECT_TRUE(sound) << locale.Code() << "/" << table << "/" << key << ": " << text.Plain();
      }
    }
  }
}

}  // namespace
}  // namespace engine
