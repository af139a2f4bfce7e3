/*
 * Reads the game's sources and tables as plain text and checks that what their string literals
 * name really exists. ScanLine cuts each line into literals and remembers the code around them,
 * which AllLiterals gathers file by file. The test then looks up text keys by that surrounding
 * code, sprites and sounds by the form of the name, and letters in the fonts. The order of
 * literals within a file matters, because a table name is found in the literal before its key.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "content_test.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/locale/string_tables.hpp"
#include "engine/storage/assets.hpp"
#include "engine/text/utf8.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

struct Literal {
  // As written between the quotes, so an escape such as \n stays two characters.
  std::string text;
  /// The code between the literal before and this one, without blanks and comments.
  std::string before;
  /// The first sign after it.
  char after = 0;
  // Path from the project folder and line number, as in "src/a.cpp:12"; the start of the path also
  // tells engine code apart.
  std::string where;
};

// `code` is kept by the caller from line to line, so a call that is broken after its opening
// bracket still shows up in `before`.
void ScanLine(std::string_view line, const std::string& where, std::string& code,
              std::vector<Literal>& found) {
  for (size_t at = 0; at < line.size() && !line.substr(at).starts_with("//"); ++at) {
    if (line[at] == ' ') continue;
    // Each literal empties `code`, so empty code means that this is the first sign since the last
    // one, on the same line or a later one.
    if (code.empty() && !found.empty()) found.back().after = line[at];
    // A quote right after an apostrophe is the character '"' and opens no literal.
    if (line[at] != '"' || code.ends_with('\'')) {
      code += line[at];
      continue;
    }
    // Steps over the opening quote, then takes a backslash together with the sign behind it, so \"
    // does not end the literal. A "//" inside the quotes is passed here and never seen as a
    // comment.
    const size_t start = ++at;
    while (at < line.size() && line[at] != '"') at += line[at] == '\\' ? 2 : 1;
    found.push_back(
        {std::string(line.substr(start, at - start)), std::exchange(code, {}), 0, where});
  }
}

/// The string literals of the game's code and tables, file by file.
std::vector<std::vector<Literal>> AllLiterals() {
  const fs::path project = fs::path(Assets::Root()).parent_path();
  std::vector<std::vector<Literal>> files;
  for (const char* folder : {"src", "assets/data", "assets/text"}) {
    for (const auto& entry : fs::recursive_directory_iterator(project / folder)) {
      const fs::path extension = entry.path().extension();
      if (extension != ".cpp" && extension != ".hpp" && extension != ".json") continue;
      const std::string name = entry.path().lexically_relative(project);
      std::ifstream file(entry.path());
      std::string line;
      // New for each file, so the first literal of one file does not inherit code from the end of
      // another.
      std::string code;
      files.emplace_back();
      for (int number = 1; std::getline(file, line); ++number) {
        ScanLine(line, name + ":" + std::to_string(number), code, files.back());
      }
    }
  }
  return files;
}

// "effects/button" counts as a name; a capital, a dot or a second slash after the family rules a
// text out. "effects/" alone counts too, as the start of a name.
bool NamesAnAsset(const Literal& literal, const std::set<std::string>& families) {
  const size_t slash = literal.text.find('/');
  return slash != std::string::npos && families.contains(literal.text.substr(0, slash)) &&
         literal.text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_", slash + 1) ==
             std::string::npos;
}

// The name may also be that of an animation's frames, or the start of names that the code
// completes.
bool AssetExists(const Literal& literal) {
  const std::string& name = literal.text;
  if (Sprite::Exists(name) || Sprite::Exists(name + "_0") || AudioClip::Exists(name)) return true;
  if (literal.after != '+' && !name.ends_with('_') && !name.ends_with('/')) return false;
  // NamesAnAsset has already made sure that there is a slash. For "effects/dig_" the folder is
  // "audio/effects" and a file must start with "dig_".
  const size_t slash = name.find('/');
  const auto completes = [&](const std::string& file) {
    return file.starts_with(name.substr(slash + 1));
  };
  return !Sprite::Names(name).empty() ||
         std::ranges::any_of(Assets::List("audio/" + name.substr(0, slash)), completes);
}

// Knows `LocString("Table", "Key")` and `Localize("Table", "Key")`, also with the file's `kTable`.
void ExpectKeysExist(const std::vector<Literal>& file) {
  const auto follows = [](const Literal& literal, const std::string& arguments) {
    return literal.before.ends_with("LocString(" + arguments) ||
           literal.before.ends_with("Localize(" + arguments);
  };
  std::string fileTable;
  for (size_t i = 0; i < file.size(); ++i) {
    const Literal& key = file[i];
    // Blanks are dropped while scanning, so `kTable = "Menu"` arrives as "kTable=". It holds for
    // the literals after it, up to the next such line.
    if (key.before.ends_with("kTable=")) fileTable = key.text;
    std::string table = follows(key, "kTable,") ? fileTable : "";
    if (i > 0 && key.before == "," && follows(file[i - 1], "")) table = file[i - 1].text;
    // Anything but a closing bracket after the key, such as a +, means that the code completes it,
    // so there is no whole key to look up.
    if (table.empty() || key.after != ')') continue;
    EXPECT_TRUE(LocString(table, key.text).Exists())
        << key.where << ": no text " << table << "/" << key.text;
  }
}

TEST_F(ContentTest, EverySpriteSoundKeyAndLetterThatTheCodeOrATableNamesExists) {
  // The sound families are given by hand; those of the sprites come from the sprite names
  // themselves.
  std::set<std::string> families{"effects", "music"};
  for (const std::string& sprite : Sprite::Names())
    families.insert(sprite.substr(0, sprite.find('/')));

  int namesSeen = 0;
  for (const std::vector<Literal>& file : AllLiterals()) {
    ExpectKeysExist(file);
    for (const Literal& literal : file) {
      if (NamesAnAsset(literal, families)) {
        ++namesSeen;
        EXPECT_TRUE(AssetExists(literal))
            << literal.where << ": no sprite or sound " << literal.text;
      }
      if (literal.where.starts_with("src/engine/"))
        continue;  // The engine shows no text of its own.
      for (std::string_view rest = literal.text; !rest.empty();) {
        const char32_t code = TakeCodePoint(rest);
        EXPECT_TRUE(code < 0x80 || Label::CanDraw(code))
            << literal.where << ": the fonts lack a letter of " << literal.text;
      }
    }
  }
  // Without this the test would also pass if the scan found no names at all.
  EXPECT_GT(namesSeen, 0);
}

}  // namespace
}  // namespace game
