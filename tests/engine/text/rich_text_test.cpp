/*
 * Follows marked-up text through its two stages: parsing into items with styles and icons, then
 * shaping and breaking into lines. Parsing does not fail on bad input: unknown tags remain as text
 * and malformed bytes become replacement marks. Line breaking is checked through a helper that
 * turns the lines into one readable string, with the width given as a sample text so that no case
 * names a pixel size.
 */
#include "engine/text/rich_text.hpp"

#include "engine/text/text_layout.hpp"
#include "engine/text/utf8.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

constexpr float kSize = 40;

// Passes no icons of its own, so sprite tags fall through to the shared sheets and sprites.
RichText Parse(std::string_view text) { return ParseRichText(text, kSize, {}); }

/// The lines of `text` in a box as wide as `widthOf`, joined by "|", with "@" for an icon.
std::string Wrapped(std::string_view text, std::string_view widthOf) {
  // Laid out without a limit, the sample is one line, and its width becomes the box for the other
  // text.
  const float width = BreakLines(ShapedText(Parse(widthOf)), kUnlimitedWidth, 0).size.x;
  const ShapedText shaped(Parse(text));
  std::string joined;
  for (const TextLine& line : BreakLines(shaped, width, 0).lines) {
    // Each line after the first is preceded by a bar, so an empty line shows as two bars in a row.
    if (line.begin > 0) joined += '|';
    for (size_t i = line.begin; i < line.end; ++i) {
      const TextItem& item = shaped.text.items[i];
      // A line's range may include the line break that ends it, which is not printed.
      if (item.code != '\n') AppendUtf8(joined, item.IsIcon() ? U'@' : item.code);
    }
  }
  return joined;
}

using RichTextTest = SceneTest;

TEST_F(RichTextTest, UnknownAndBrokenTagsPrintAsText) {
  // Tags with an unknown name, a missing or impossible value, an unwanted argument or no closing
  // bracket. They have to come out character for character.
  for (const char* text :
       {"<noStats_x>", "</b>", "1 < 2 > 0", "<color=red>", "<color=#12345>", "<alpha=66>",
        "<size=>", "<size=-3>", "<size=nan>", "<sprite=9>", "<sprite name=Nothing>", "<sprite>",
        "<material=nothing>", "<u size=3>", "<link>", "<nobr", "<>", "<"}) {
    EXPECT_EQ(Parse(text).Plain(), text);
  }
  // The first "<" is text and the tag after it still counts. Closing a known tag that is not open
  // prints nothing, unlike "</b>", whose name is unknown.
  EXPECT_EQ(Parse("<<nobr>a</color></size>").Plain(), "<a");
  EXPECT_EQ(ParsePlainText("<nobr>", kSize).Plain(), "<nobr>");
}

TEST_F(RichTextTest, MalformedBytesBecomeReplacementMarks) {
  EXPECT_EQ(Parse("é鉄😀").Plain(), "é鉄😀");
  // In turn a stray continuation byte, an overlong form, a surrogate and a sequence cut short.
  // Each gives one mark for the whole sequence, not one per byte.
  EXPECT_EQ(Parse("\x80|\xC0\xAF|\xED\xA0\x80|\xE9\x89").Plain(), "\uFFFD|\uFFFD|\uFFFD|\uFFFD");
}

TEST_F(RichTextTest, TagsNestAndMayStayOpen) {
  // Tags close by kind, not by nesting: </color> ends the green while the size opened inside it
  // goes on, so "c" is red and still half size. </font> closes a material.
  const RichText text = Parse(
      "<color=#FF0000>a<color=#00FF00><size=50%>b</color><alpha=#66>c</size>"
      "<material=\"countGreen\">d</font><material=countRed><u color=#0000FF>e</u></color>f");
  ASSERT_EQ(text.Plain(), "abcdef");
  EXPECT_EQ(text.StyleOf(1).color, Color::Hex(0x00FF00));
  EXPECT_EQ(text.StyleOf(2).color, Color::Hex(0xFF0000));
  EXPECT_EQ(text.StyleOf(2).size, kSize / 2);
  EXPECT_EQ(text.StyleOf(3).size, kSize);
  EXPECT_EQ(text.StyleOf(3).material, TextMaterial::Find("countGreen"));
  EXPECT_EQ(text.StyleOf(4).underlineColor, Color::Hex(0x0000FF));

  // Both colors and the underline are closed by now, but the alpha and the last material were left
  // open and still apply. The alpha is 0x66 / 0xFF = 0.4.
  const SpanStyle& last = text.StyleOf(5);
  EXPECT_EQ(last.material, TextMaterial::Find("countRed"));
  EXPECT_FLOAT_EQ(last.alpha, 0.4f);
  EXPECT_FALSE(last.color || last.underline);
}

TEST_F(RichTextTest, IconsComeFromTheLabelThenTheNamedSheetsThenTheSprites) {
  const Sprite own = Sprite::White();
  const RichText text =
      ParseRichText("<sprite=0><sprite name=Luck><sprite name=BagSize><sprite name=icons/lock>",
                    kSize, IconSheet().Add(own, "Luck"));
  // The label's own sheet answers first, by number and by name. A name it lacks is looked up in
  // the shared sheets, and last as the path of a sprite.
  EXPECT_EQ(text.icons,
            (std::vector{own, own, Sprite::Load("stats/bag_size"), Sprite::Load("icons/lock")}));
  EXPECT_EQ(Parse("<sprite=0>").icons, std::vector{Sprite::Load("stats/coin")});
}

TEST_F(RichTextTest, WrapsByTheRulesOfBothLanguages) {
  // Trailing spaces do not count towards the width, an icon stays with the number after it, and a
  // word wider than the box is cut anywhere. In Japanese some marks may not begin a line and an
  // opening bracket may not end one: with room for four, "鉄を掘る。" breaks before "る", because "。"
  // cannot stand first. Katakana words stay whole where they fit on a line.
  const struct {
    const char* text;
    const char* widthOf;
    const char* lines;
  } cases[] = {
      {"dig down deep", "dig down", "dig down |deep"},
      {"dig\n\ndown", "dig down", "dig||down"},
      {"dig <nobr>down deep</nobr>", "down deep", "dig |down deep"},
      {"<nobr>a b </nobr><nobr>a b</nobr>", "a b a", "a b |a b"},
      {"pay <sprite=0>1000", "pay <sprite=0>1", "pay |@1000"},
      {"a\uFFFFb\ndown", "dig down", "a\uFFFFb|down"},
      {"mmmmm", "mm", "mm|mm|m"},
      {"鉄を掘る。", "鉄鉄鉄鉄", "鉄を掘|る。"},
      {"鉄の強化合成素材", "鉄鉄鉄鉄鉄鉄", "鉄の強化合成|素材"},
      {"新しい強いギムロ", "鉄鉄鉄鉄鉄鉄鉄", "新しい強い|ギムロ"},
      {"鉄のパワー", "鉄鉄鉄鉄", "鉄のパ|ワー"},
      {"鉄のバッグ", "鉄鉄鉄", "鉄の|バッグ"},
      {"鉄の「箱」", "鉄鉄鉄", "鉄の|「箱」"},
  };
  for (const auto& [text, widthOf, lines] : cases) EXPECT_EQ(Wrapped(text, widthOf), lines);
}

}  // namespace
}  // namespace engine
