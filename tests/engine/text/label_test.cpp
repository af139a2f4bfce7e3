/*
 * Checks a label from its text to its layout: how it follows variables and the language, how it
 * measures, wraps and shrinks, and how it finds links. Every test gets a fresh label in a 400 by
 * 100 box on an overlay canvas and changes the text, the box or the scale. Measured sizes are then
 * fed back as box sizes or compared with each other, so few checks depend on the exact widths of
 * the font.
 */
#include "engine/text/label.hpp"

#include "engine/locale/string_tables.hpp"
#include "engine/render/canvas.hpp"
#include "engine/scene/scene.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

// Its text is a plain field, so changing it tells nobody. That sets it apart from IntVariable,
// whose SetValue reaches the label at once.
struct Word : TextVariable {
  std::string Resolve() const override { return text; }
  std::string text;
};

class LabelTest : public SceneTest {
 protected:
  static Label& AddLabel() {
    Node& canvas = Scene::Root().AddChild();
    canvas.Add<Canvas>(CanvasMode::Overlay);
    return canvas.AddChild().SetSize({400, 100}).Add<Label>();
  }

  // Declared before node, which is initialised from it; members are initialised in this order.
  Label& label = AddLabel();
  Node& node = label.GetNode();
};

TEST_F(LabelTest, FollowsItsVariablesAndTheLanguageUntilGivenPlainText) {
  Locale::Select(Locale::English());
  StringTables::Define(Locale::English(), "Test", {{"Have", "Have {Item}"}, {"Keys", "{N} keys"}});
  StringTables::Define(Locale::Japanese(), "Test", {{"Have", "{Item}所持"}, {"Keys", "鍵{N}本"}});
  const auto count = std::make_shared<IntVariable>(2);
  // The count sits two levels deep, inside the string that fills {Item}. A change to it, or to the
  // language, has to rebuild both levels.
  label.SetText(LocString("Test", "Have").With("Item", LocString("Test", "Keys").With("N", count)));
  EXPECT_EQ(label.PlainText(), "Have 2 keys");
  count->SetValue(3);
  EXPECT_EQ(label.PlainText(), "Have 3 keys");
  Locale::Select(Locale::Japanese());
  EXPECT_EQ(label.PlainText(), "鍵3本所持");

  const auto word = std::make_shared<Word>();
  // Takes the place of the nested string under the same name. The word is still empty, so only the
  // rest of the Japanese pattern is left.
  EXPECT_EQ(label.SetVariable("Item", word).Text(), "所持");
  word->text = "鉄";
  // Hiding and showing makes the label resolve its variables again, which is how it picks up the
  // silent change.
  node.SetActive(false).SetActive(true);
  EXPECT_EQ(label.Text(), "鉄所持");

  // Plain text cuts the tie to the string table, so the switch of language below leaves it alone.
  label.SetText("plain");
  Locale::Select(Locale::English());
  EXPECT_EQ(label.Text(), "plain");
  EXPECT_EQ(label.SetText(LocString()).Text(), "");
}

TEST_F(LabelTest, ABoxOfTheMeasuredSizeHoldsTheTextAtFullSize) {
  label.SetAutoSize(10, 47).SetWrap(true).SetText("Break <size=70>crates</size> for <sprite=0>");
  // The box is exactly the measured size, with no slack: a rounding error between measuring and
  // layout would wrap the text or shrink it below 47.
  node.SetSize(label.PreferredSize());
  EXPECT_EQ(label.LineCount(), 1);
  EXPECT_EQ(label.FittedFontSize(), 47);

  node.SetSize({300, label.PreferredHeight(300)});
  EXPECT_GT(label.LineCount(), 1);
  EXPECT_EQ(label.FittedFontSize(), 47);
  EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, ItsMeasuredSizeFollowsWhatItIsMeasuredBy) {
  label.SetWrap(true).SetText("Break crates");
  const Vec2 first = label.PreferredSize();
  const float oneLine = label.PreferredHeight(1000);
  // Sizes are asked for repeatedly and for alternating widths, so that an answer remembered from
  // other settings would show up.
  EXPECT_EQ(label.PreferredSize(), first);
  EXPECT_GT(label.PreferredHeight(first.x / 2), oneLine) << "a narrower width breaks it";
  EXPECT_EQ(label.PreferredHeight(1000), oneLine);
  const float twoLines = label.PreferredHeight(first.x / 2);
  EXPECT_GT(label.SetLineSpacing(2).PreferredHeight(first.x / 2), twoLines) << "wider spacing";
  label.SetText("Break more crates");
  EXPECT_GT(label.PreferredSize().x, first.x) << "a longer text";
  EXPECT_GT(label.SetFontSize(80).PreferredSize().y, first.y) << "a larger font";
}

TEST_F(LabelTest, ShrinksToFitAndRatherThanCutAWord) {
  label.SetAutoSize(20, 80).SetText("Reinforcement");
  // The word has to shrink until it fills nearly all of the 400 wide box.
  EXPECT_NEAR(label.FittedSize().x, 398, 3);

  // Height is no longer a limit and wrapping is on, yet the word stays on one line: it shrinks
  // sooner than it is broken.
  node.SetHeight(1000);
  label.SetWrap(true);
  EXPECT_EQ(label.LineCount(), 1);

  // Too small even for the minimum of 20, so the size stops there and the text overflows.
  node.SetSize({60, 30});
  EXPECT_FLOAT_EQ(label.FittedFontSize(), 20);
  EXPECT_TRUE(label.Overflows());
}

TEST_F(LabelTest, FindsTheLinkUnderAPointWhenScaledAndWrapped) {
  node.SetScale(2).SetPosition({100, 300});
  label.SetWrap(true).SetAlign(TextAlign::TopLeft);
  // Link values may be quoted or bare, and the second link is left open, so it runs to the end of
  // the text.
  label.SetText("<link=\"4\">Speedy</link> and\n<link=17>Lucky");
  // The top left corner of the box in the label's own units, with y pointing up. The offsets below
  // are in world units, twice as large: 60 right and 170 down is 30 and 85 in the label, on its
  // second line.
  const Vec2 topLeft = node.ToWorld({-200, 50});

  EXPECT_EQ(label.LinkAt(topLeft + Vec2(60, -50)), "4");
  EXPECT_EQ(label.LinkAt(topLeft + Vec2(60, -170)), "17");
  // Twenty label units before the end of the longest line, which is on "and", outside the link.
  EXPECT_EQ(label.LinkAt(topLeft + Vec2(2 * label.PreferredSize().x - 40, -50)), std::nullopt);
  EXPECT_EQ(label.LinkAt(*label.LinkPosition("17")), "17");
  EXPECT_EQ(label.LinkPosition("5"), std::nullopt);
}

}  // namespace
}  // namespace engine
