/*
 * Checks how a localized string turns into text: its pattern comes from the table of the language
 * in force, and its placeholders from the string's own variables or from global groups. The
 * fixture gives both languages the same keys with different words, so a result shows which
 * language each part was taken from. The last test runs hosts of its own to check how the starting
 * language is chosen.
 */
#include "engine/locale/loc_string.hpp"

#include "engine/host/test_host.hpp"
#include "engine/locale/string_tables.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

class Shouting : public VariableGroup {
 public:
  // Looks the key up at the time of the call, so the result follows the language then in force.
  // The null for "none" lets a test see a member that is not found.
  std::shared_ptr<TextVariable> Member(std::string_view key) const override {
    if (key == "none") return nullptr;
    return std::make_shared<StringVariable>(Localize("Test", std::string(key)) + "!");
  }
};

class LocStringTest : public SceneTest {
 protected:
  LocStringTest() {
    Locale::Select(Locale::English());
    StringTables::Define(Locale::Japanese(), "Test",
                         {{"Ore", "鉄"}, {"Text", "{Name}と{loud.Ore}"}});
    GlobalVariables::Register("loud", std::make_shared<Shouting>());
  }

  // Defines the English table anew with this pattern; the Japanese one stays as the constructor
  // made it.
  static LocString WithPattern(std::string pattern) {
    StringTables::Define(Locale::English(), "Test",
                         {{"Ore", "Iron"}, {"Text", std::move(pattern)}});
    return LocString("Test", "Text")
        .With("One", 1)
        .With("Count", -12)
        .With("Half", 1.5f)
        .With("Whole", 12.0f)
        .With("Typed", "{Count}")
        .With("Name", LocString("Test", "Ore"));
  }
};

TEST_F(LocStringTest, FillsInPlaceholders) {
  // The number picks the form: 1 gives "key", -12 gives "keys". Doubled braces stand for single
  // ones, a filled-in value is not searched for placeholders again, and what cannot be resolved
  // stays as written.
  const std::pair<const char*, const char*> cases[] = {
      {"{Count} {Half} {Whole} {Name}", "-12 1.5 12 Iron"},
      {"{loud.Ore}", "Iron!"},
      {"{One:key|keys} {Count:key|keys} ore{One:|s}", "key keys ore"},
      {"{Typed}", "{Count}"},
      {"{{Count}} {{{Count}}}", "{Count} {-12}"},
      {"{Unknown} {loud.none} {Count.x} {One:x} {}", "{Unknown} {loud.none} {Count.x} {One:x} {}"},
      {"} {Count", "} {Count"},
  };
  for (const auto& [pattern, expected] : cases) EXPECT_EQ(WithPattern(pattern).Resolve(), expected);
}

TEST_F(LocStringTest, AnOverrideReachesNestedStringsAndCustomVariables) {
  const LocString text = WithPattern("{Name} and {loud.Ore}");
  EXPECT_EQ(text.In(Locale::Japanese()).Resolve(), "鉄と鉄!");
  EXPECT_EQ(text.Resolve(), "Iron and Iron!");

  Locale::Select(Locale::Japanese());
  // The name's own override beats the selected language, while the global group follows the
  // selection.
  EXPECT_EQ(text.With("Name", LocString("Test", "Ore").In(Locale::English())).Resolve(),
            "Ironと鉄!");
}

TEST_F(LocStringTest, CopiesShareVariableObjectsButNotTheirLists) {
  const LocString original = WithPattern("{One} {Count}");
  LocString copy = original;
  // Set replaces the entry in the copy's list alone, but SetValue changes the object that both
  // lists hold, so the original shows 1 and 7.
  copy.Set("One", 2);
  copy.Variable<IntVariable>("Count")->SetValue(7);
  EXPECT_EQ(original.Resolve(), "1 7");
  EXPECT_EQ(copy.Resolve(), "2 7");
  EXPECT_EQ(copy.Variable<StringVariable>("Count"), nullptr);
}

TEST_F(LocStringTest, AMissingEntryIsNamed) {
  EXPECT_EQ(LocString().Resolve(), "");
  EXPECT_FALSE(LocString("Nowhere", "Key").Exists());
  EXPECT_EQ(Localize("Nowhere", "Key"), "Nowhere/Key");
  ExpectLogged("strings/en/Nowhere has no text \"Key\"");
}

TEST(LocaleTest, StartsInTheLanguageLastChosenElseTheSystems) {
  {
    TestHost host({.systemLanguage = "fr"});
    host.Start();
    EXPECT_EQ(Locale::Selected(), Locale::English());
  }
  TestHost host({.systemLanguage = "ja"});
  host.Start();
  EXPECT_EQ(Locale::Selected(), Locale::Japanese());

  int changes = 0;
  Locale::changed.Subscribe([&](Locale) { ++changes; });
  Locale::Select(Locale::English());
  Locale::Select(Locale::English());
  EXPECT_EQ(changes, 1);

  // The system's language is still Japanese, so English after this can come only from the stored
  // choice.
  host.Kill();
  host.Start();
  EXPECT_EQ(Locale::Selected(), Locale::English());
}

}  // namespace
}  // namespace engine
