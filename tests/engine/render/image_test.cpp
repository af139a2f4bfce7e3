/*
 * Checks how images, lines, materials and textures end up as pixels. Tests place shapes side by
 * side, mostly in the 100-unit squares along the bottom, then sample points chosen to fall just
 * inside or outside an expected edge. The later tests draw more than once, because they check what
 * survives on the device between frames.
 */
#include "engine/render/line.hpp"
#include "engine/render/texture.hpp"
#include "render_test.hpp"

namespace engine {
namespace {

using ImageTest = RenderTest;

/// Red and green in the bottom row, blue and transparent in the top one.
Texture Quarters() {
  Pixels pixels(2, 2);
  // The first colour is out of range on purpose: 1.5 and -1 must be clamped to 1 and 0, which
  // makes it kRed.
  pixels.SetAll(std::array{Color{1.5f, -1, 0, 1}, kGreen, kBlue, kClear});
  return Texture(pixels);
}

Sprite Plain(Color color) {
  Texture texture(16, 16);
  texture.Edit().Fill(color);
  return Sprite(texture);
}

/// The `index`th square of 100 along the bottom of the screen.
Rect Square(int index) { return {{index * 100, 0}, {index * 100 + 100, 100}}; }

TEST_F(ImageTest, LaysOutItsSprite) {
  const Sprite sprite(Quarters(), {20, 20}, {0.5f, 0.5f});
  AddImage(*overlay, Square(0), kWhite, sprite);
  AddImage(*overlay, Square(1), kWhite, sprite).SetTiled();
  // A square sprite in a 100 by 300 box shrinks to 100 by 100 and is centred, so it covers heights
  // 100 to 200.
  AddImage(*overlay, {{200, 0}, {300, 300}}, kWhite, sprite).SetKeepAspect();
  AddImage(*overlay, Square(3)).SetFillFrom(FillFrom::Top).SetFillAmount(0.25f);
  // The sweep starts at the top and covers 0.3 * 360 = 108 degrees. The sample at (490, 45) lies
  // at about 97 degrees and the one at (490, 25) at about 122.
  AddImage(*overlay, Square(4)).SetFillFrom(FillFrom::Clockwise).SetFillAmount(0.3f);
  // The red half keeps its width of 10 and the green half stretches, so x = 530 is green. Plain
  // scaling would keep red up to 550.
  AddImage(*overlay, Square(5), kWhite, Sprite(Quarters(), {20, 20}, {0.5f, 0.5f}, {10, 0, 0, 10}));
  auto& line = overlay->AddChild().Add<Line>();
  // With a half width of 5, the sample at (693, 7) lies past the ends of both strokes, so only the
  // join can cover it.
  line.SetPoints({{610, 10}, {690, 10}, {690, 90}});
  line.worldSpace = true;
  line.width = 10;

  // The first two samples sit close to the colour border at x = 50, where smooth filtering would
  // mix red with green.
  ExpectScreen({{"bottom left, clamped", {47, 47}, kRed},
                {"sharp pixel edge", {52, 47}, kGreen},
                {"top row", {5, 95}, kBlue},
                {"second tile", {125, 25}, kRed},
                {"last tile", {195, 85}, kGreen},
                {"below the fitted sprite", {210, 90}, kBlack},
                {"fitted sprite", {210, 110}, kRed},
                {"filled", {350, 80}, kWhite},
                {"unfilled", {350, 70}, kBlack},
                {"swept", {490, 45}, kWhite},
                {"not swept", {490, 25}, kBlack},
                {"slice corner", {505, 5}, kRed},
                {"stretched edge", {530, 5}, kGreen},
                {"mitred bend", {693, 7}, kWhite},
                {"inside the bend", {680, 20}, kBlack}});
}

TEST_F(ImageTest, PaintsMaterials) {
  const Material shared = Material::Tint(kRed);
  AddImage(*overlay, Square(0)).SetMaterial(shared.Copy());
  AddImage(*overlay, Square(1)).SetMaterial(shared);
  // This comes after both images got their material: the copy must stay red, while the image
  // holding the shared one turns green.
  shared.SetColor("_Color", kGreen);
  // The first colour is at the top, so at three quarters of the height the mix is 0.75 red and
  // 0.25 blue.
  AddImage(*overlay, Square(2)).SetMaterial(Material::Gradient(kRed, kBlue));
  AddImage(*overlay, Square(3)).SetMaterial(Material::Blend(Plain(kRed), Plain(kGreen)));
  AddImage(*overlay, Square(4), kRed);
  AddImage(*overlay, Square(4), kBlue).SetMaterial(Material::Additive());
  AddImage(*overlay, Square(5), kWhite, Sprite(Quarters())).SetMaterial(Material::Mirror());
  AddImage(*overlay, Square(6), kWhite, Sprite(Quarters())).SetMaterial(Material::Flash(kWhite));
  const Material fill = Material::Fill(kGreen);
  // The samples put the edge of the fill between x = 23 and 27, not at a quarter of the 400-unit
  // width.
  fill.SetFloat("_FadeValue", 0.25f);
  AddImage(*overlay, {{0, 200}, {400, 300}}, kRed).SetMaterial(fill);
  AddImage(*overlay, {{0, 300}, {400, 400}}, kWhite, Plain(kBlue * 0.2f + kBlack))
      .SetMaterial(fill);

  ExpectScreen({{"own copy", {50, 50}, kRed},
                {"shared", {150, 50}, kGreen},
                {"gradient", {250, 75}, {0.75f, 0, 0.25f}},
                {"blend", {350, 75}, {0.75f, 0.25f, 0}},
                {"additive", {450, 50}, {1, 0, 1}},
                {"mirror", {510, 10}, kGreen},
                {"flash", {610, 10}, kWhite},
                {"flash keeps the shape", {690, 90}, kBlack},
                {"filled end", {23, 250}, kGreen},
                {"outlines stay dark", {23, 350}, kBlue * 0.2f},
                {"beyond the fill", {27, 250}, kRed}});
  // Different materials and sprites must not split the batch.
  EXPECT_EQ(host.PrepareFrame().drawCalls, 1);
}

TEST_F(ImageTest, ShowsEditsOfSmallAndLargeTextures) {
  Texture small(4, 4);
  Texture map(57, 1000);
  AddImage(*overlay, Square(0), kWhite, Sprite(small));
  // Each map pixel covers 10 by 10 units, so pixel (1, 2) starts at (110, 20) and x = 109 still
  // belongs to its neighbour.
  AddImage(*overlay, {{100, 0}, {670, 10000}}, kWhite, Sprite(map));
  // The second colour is an edit to textures that were already drawn, so it must replace what the
  // device holds.
  for (const Color color : {kRed, kBlue}) {
    small.Edit().Fill(color);
    map.Edit().Set(1, 2, color);
    ExpectScreen({{"small", {50, 50}, color},
                  {"large", {110, 20}, color},
                  {"next pixel", {109, 20}, kBlack}});
  }
}

TEST_F(ImageTest, KeepsWhatADeviceHoldsWhenItsPageGrows) {
  AddImage(*overlay, Square(0), kWhite, Plain(kGreen));
  // Drawing now puts the green square on the page before the tall texture arrives. Without this
  // step there would be nothing to keep.
  ExpectScreen({{"before", {50, 50}, kGreen}});
  // Taller than the rows that the page has so far, so the device moves the square to a larger one.
  AddImage(*overlay, {{100, 0}, {200, 1500}}, kWhite, Sprite(Texture::Deferred(64, 1500, [] {
    Pixels pixels(64, 1500);
    pixels.Fill(kRed);
    return pixels;
  })));
  ExpectScreen({{"kept", {50, 50}, kGreen}, {"added", {150, 1400}, kRed}});
}

TEST_F(ImageTest, ReusesTheAtlasWhenItFillsWithOldPictures) {
  AddImage(*overlay, Square(0), kWhite, Plain(kGreen));
  ExpectScreen({{"before", {50, 50}, kGreen}});
  Image& big = AddImage(*overlay, {{100, 0}, {1100, 1000}});
  // Added after the big image, so it stays visible where the two overlap.
  AddImage(*overlay, Square(1), kRed);
  for (int i = 0; i < 17; ++i) {
    big.SetSprite(Sprite(Texture::Deferred(1000, 1000, [] { return Pixels(1000, 1000); })));
    // Preparing a frame in every round puts each picture to use before the next one replaces it.
    host.PrepareFrame();
  }
  // The sprites still in use must fit in one draw call after all the replaced pictures.
  EXPECT_EQ(host.PrepareFrame().drawCalls, 1);
  ExpectScreen({{"after", {50, 50}, kGreen}, {"white", {150, 50}, kRed}});
}

}  // namespace
}  // namespace engine
