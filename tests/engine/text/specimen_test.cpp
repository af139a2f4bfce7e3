/*
 * Draws text and looks at the result, by counting pixels and by laying out a page of varied
 * labels. The sharpness tests draw the same words at their native size and again as small text
 * enlarged, and expect the same share of soft edge pixels. The specimen page is built once, when
 * the host starts; the language is then switched under it, each label is checked for overflow, and
 * a picture is saved per language.
 */
#include <gtest/gtest.h>

#include "engine/host/test_host.hpp"
#include "engine/locale/string_tables.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/assets.hpp"
#include "engine/text/label.hpp"

namespace engine {
namespace {

constexpr Color kInk = Color::Hex(0x33201a);

Node& AddPage(Color color) {
  Node& page = Scene::Root().AddChild();
  page.Add<Canvas>(CanvasMode::Overlay);
  page.AddChild().Fill().Add<Image>().SetColor(color);
  return page;
}

/// How many pixels are neither nearly black nor nearly white, for each that is nearly white.
float Blur(const Pixels& pixels) {
  // Edge pixels are set against filled ones, so that soft outlines raise the result. Only the
  // first of the four bytes of a pixel is looked at, which is enough for white text on black. With
  // no white pixel the float division gives infinity or NaN, and the checks below fail instead of
  // passing on an empty picture.
  int grey = 0;
  int white = 0;
  const std::span<const uint8_t> bytes = pixels.Bytes();
  for (size_t i = 0; i < bytes.size(); i += 4) {
    // A value of 230 counts as white, 26 to 229 as grey, and 25 or less as background.
    white += bytes[i] >= 230;
    grey += bytes[i] > 25 && bytes[i] < 230;
  }
  return static_cast<float>(grey) / static_cast<float>(white);
}

TEST(TextDrawingTest, ScaledTextIsAsSharpAsTextOfThatSize) {
  TestHost host;
  host.Start();
  Label& label = AddPage(kBlack).AddChild().Add<Label>().SetText("HIT 鉄").SetFontSize(120);
  const float native = Blur(host.Screenshot(0.5f));
  // Guards the comparison below: two equally blurred pictures would otherwise agree.
  EXPECT_LT(native, 0.5f);

  // 30 times 4 covers the same size as 120, so glyphs drawn for 30 and stretched would show as
  // extra grey. The fractional position keeps the text from falling neatly on whole units.
  label.SetFontSize(30).GetNode().SetScale(4).SetPosition({0.7f, 0.9f});
  EXPECT_NEAR(Blur(host.Screenshot(0.5f)), native, 0.02f);
}

TEST(TextDrawingTest, TextInTheWorldIsAsSharpAtAnyZoom) {
  TestHost host;
  host.Start();
  View::SetBackground(kBlack);
  Camera& camera = Scene::Root().AddChild().Add<Camera>();
  Label& label = Scene::Root().AddChild().Add<Label>().SetText("HIT 鉄").SetFontSize(120);
  host.Step(2);
  const float native = Blur(host.Screenshot(0.5f));
  EXPECT_LT(native, 0.5f);

  // A quarter of the view size enlarges everything fourfold, which makes up for the font going
  // from 120 to 30.
  camera.size /= 4;
  label.SetFontSize(30);
  host.Step(2);
  EXPECT_NEAR(Blur(host.Screenshot(0.5f)), native, 0.02f);
}

void DefineSpecimenTexts() {
  // Both languages define the same keys with the same tags and the same {Bonus}, so one set of
  // labels can show either. A key or placeholder added to one has to be added to the other.
  StringTables::Define(
      Locale::English(), "Specimen",
      {{"Title", "The Smith"},
       {"Body",
        "Lay ores on the case to forge a gimlo. <u color=#4f8ff0>Speedy II</u> raises "
        "<nobr>dig speed<sprite name=DigSpeed></nobr> by (5/<alpha=#66>10/15<alpha=#FF>)%"
        "<color=#FFFFFF><material=\"OreBlessGreen\"> +{Bonus}</font></color>, and <b>costs</b> "
        "<sprite=0>1000."},
       {"Stats",
        "<material=\"amuletStatsPlus\"><sprite name=MoveSpeed>Move speed +20%\n"
        "<material=amuletStatsMinus><sprite name=BagSize>Bag size -3"}});
  StringTables::Define(
      Locale::Japanese(), "Specimen",
      {{"Title", "かじや"},
       {"Body",
        "ケースに鉱石をならべて、ギムロをつくろう。<u color=#4f8ff0>スピーディーII</u>は"
        "<nobr>掘る速さ<sprite name=DigSpeed></nobr>を(5/<alpha=#66>10/15<alpha=#FF>)%"
        "<color=#FFFFFF><material=\"OreBlessGreen\"> +{Bonus}</font></color>アップ。"
        "「ねだん」は<sprite=0>1000。"},
       {"Stats",
        "<material=\"amuletStatsPlus\"><sprite name=MoveSpeed>移動速度 +20%\n"
        "<material=amuletStatsMinus><sprite name=BagSize>バッグ容量 -3"}});
}

/// Lays the labels of the specimen down the page, each on a plate that shows its box.
class Specimen {
 public:
  // The nodes belong to the scene, so the page stays after this object is gone. The calls to Row
  // run from top to bottom, and their order is the order on the page.
  Specimen() {
    const LocString body = LocString("Specimen", "Body").With("Bonus", 1.5f);
    Row(150).SetText(LocString("Specimen", "Title")).SetFontSize(110).SetFontMaterial("raised");
    Ink(Row(330)).SetText(body).SetWrap(true).SetAlign(TextAlign::TopLeft);
    // The same long text as above in a third of the height, so it has to shrink, to no less than
    // 20.
    Ink(Row(110)).SetText(body).SetWrap(true).SetAutoSize(20, 60).SetAlign(TextAlign::Right);
    Row(150).SetText(LocString("Specimen", "Stats")).SetAlign(TextAlign::Left);
    Row(160)
        .SetText("<sprite=0>1000\n<size=55>(長押し)")
        .SetFontSize(60)
        .SetLineSpacing(-45)
        .SetOutline(kInk);
    Ink(Row(110)).SetText("12<size=45>(+3)</size> ×<size=90>100</size> 86~131 ★→").SetFontSize(60);
    Row(110).SetText("Fading 248").SetFontSize(80).SetOutline(kInk).SetAlpha(0.5f);
    Row(130)
        .SetText("Glowing 光る")
        .SetFontSize(70)
        .SetFontMaterial({.outlineColor = Color::Hex(0x2040a0),
                          .outlineWidth = 0.08f,
                          .underlayColor = Color::Hex(0x60a0ff),
                          .underlaySpread = 0.16f});
    // With rich text off the tag and the braces have to appear as they are typed.
    Ink(Row(60)).SetText("<color=#ff0000>as typed {x}").SetRichText(false).SetFontSize(32);
    // Stands outside the rows, without a plate, to show small text enlarged and turned.
    page_.AddChild()
        .SetPosition({0, -750})
        .SetScale(5)
        .SetRotation(8)
        .Add<Label>()
        .SetText("×5 鉄")
        .SetOutline(kInk);
  }

 private:
  static Label& Ink(Label& label) {
    label.SetColor(kInk);
    return label;
  }

  // Places a plate below the one before and moves the cursor down, with a gap of 20. A first row
  // of 150 starts at 930, is centred at 855 and ends at 780; the next starts at 760. The label
  // fills its plate, so the height given is the room its text has to fit in.
  Label& Row(float height) {
    Node& plate = page_.AddChild().SetSize({960, height}).SetPosition({0, top_ - height / 2});
    plate.Add<Image>().SetColor(Color::Hex(0xfbf0d9));
    top_ -= height + 20;
    return plate.AddChild().Fill().Add<Label>();
  }

  Node& page_ = AddPage(Color::Hex(0x8a5a36));
  float top_ = 930;
};

TEST(TextDrawingTest, TheSpecimenFitsInBothLanguages) {
  TestHost host;
  // The texts are defined before the labels that name them are made.
  host.Start([](Node&) {
    DefineSpecimenTexts();
    Specimen();
  });
  for (const Locale locale : Locale::Available()) {
    // The labels are not rebuilt: they hold LocStrings and follow the selected language.
    Locale::Select(locale);
    for (const Label* label : Scene::FindAll<Label>()) {
      EXPECT_FALSE(label->Overflows()) << label->Text();
    }
    // Nothing compares these pictures; they are there to be looked at.
    host.SaveScreenshot(
        Assets::ProgramFolder() + "/screenshots/text_" + std::string(locale.Code()) + ".png", 0.5f);
  }
}

}  // namespace
}  // namespace engine
