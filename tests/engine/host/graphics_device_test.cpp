#include "engine/host/graphics_device.hpp"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "engine/render/paint_ahead.hpp"
#include "engine/render/render_test.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {

/// Opaque pixels of every colour, so that a texel out of place shows.
Texture Noise(int width, int height) {
  Pixels pixels(width, height);
  std::mt19937 random(1);
  std::ranges::generate(pixels.Bytes(), [&] { return static_cast<uint8_t>(random()); });
  for (size_t alpha = 3; alpha < pixels.Bytes().size(); alpha += 4) pixels.Bytes()[alpha] = 255;
  return Texture(std::move(pixels));
}

/// Shows frames in the window, painting ahead after each, as a window does.
void ShowFrames(TestHost& host, int count) {
  for (int frame = 0; frame < count; ++frame) {
    host.ShowInWindow(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

/// Frames until the page that is being made ahead takes the old one's place, or a while has passed.
void ShowFramesWhile(TestHost& host, const std::vector<int>& rows) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (host.DevicePageRows() == rows && std::chrono::steady_clock::now() < deadline)
    ShowFrames(host, 1);
}

class GraphicsDeviceTest : public RenderTest {
 protected:
  /// Four textures of noise, `height` rows high, that go side by side across a page, shown from the
  /// top of the screen `apart` below one another.
  std::vector<Texture> AddNoiseAcross(int height, float apart) {
    std::vector<Texture> textures;
    for (int row = 0; row < 4; ++row) {
      textures.push_back(Noise(1000, height));
      AddImage(*overlay, {{0, row * apart}, {1000, row * apart + height}}, kWhite,
               Sprite(textures.back()));
    }
    return textures;
  }

  /// Names a panel of noise across a page, 200 rows high, to painting ahead while it is hidden,
  /// shows twenty frames and then the panel: gives the uploads that its frame has left to make.
  int UploadsOfAPanelPaintedAhead() {
    panelTexture_ = Noise(1000, 200);
    Node& panel = overlay->AddChild("later").SetActive(false);
    AddImage(panel, {{0, 1000}, {1000, 1200}}, kWhite, Sprite(panelTexture_));
    PaintAhead::Add(panel);
    ShowFrames(host, 20);
    panel.SetActive(true);
    host.Step();
    return host.PrepareFrame().uploads;
  }

 private:
  Texture panelTexture_;
};

TEST_F(GraphicsDeviceTest, APageThatGrowsKeepsTheTexelsThatItHeld) {
  const Texture kept = Noise(200, 200);
  AddImage(*overlay, {{0, 0}, {200, 200}}, kWhite, Sprite(kept));
  host.Step();
  const Pixels before = host.Screenshot();

  // Each round fills more rows than the page held, so that it grows, once in a frame drawn to
  // the screen and once in one drawn to a texture.
  const Vec2 size = Screen::Size();
  std::vector<Texture> fillers;
  for (int round = 1; round <= 2; ++round) {
    std::vector<Ref<Node>> shown;
    for (int i = 0; i < 3 * round; ++i) {
      fillers.emplace_back(1024, 512);
      fillers.back().Edit().Fill(kBlue);
      shown.push_back(
          AddImage(*overlay, {{0, 200}, {size.x, size.y}}, kWhite, Sprite(fillers.back()))
              .GetNode());
    }
    host.Step();
    if (round == 1) {
      host.ShowInWindow();
    } else {
      host.Screenshot();
    }
    for (const Ref<Node>& node : shown) node->SetActive(false);
    host.Step();
    const Pixels after = host.Screenshot();
    EXPECT_TRUE(std::ranges::equal(before.Bytes(), after.Bytes())) << "round " << round;
  }
}

TEST_F(GraphicsDeviceTest, ASmallPageGrowsAheadOnceHalfFullAndWhatItGrewForIsLeftToWhatIsShown) {
  if (!host.DeviceGrowsPagesAhead()) GTEST_SKIP() << "the driver makes pages only within frames";
  // Side by side across the page, 228 rows high.
  const std::vector<Texture> wide = AddNoiseAcross(226, 240);
  host.Step();
  host.ShowInWindow();
  ASSERT_EQ(host.DevicePageRows(), std::vector<int>{256});
  const Pixels before = host.Screenshot();

  // Made on a thread of its own, it takes the old one's place after a frame once it is ready.
  ShowFramesWhile(host, {256});
  EXPECT_EQ(host.DevicePageRows(), std::vector<int>{512}) << "228 rows of 256";
  EXPECT_FALSE(host.DeviceHoldsPageMaker()) << "nothing more to make";
  const Pixels after = host.Screenshot();
  EXPECT_TRUE(std::ranges::equal(before.Bytes(), after.Bytes()));

  // Painted ahead, this would take the rows above what is shown; it is left to the frame that
  // shows it, which fails with painting ahead filling seven eighths of all the rows held.
  EXPECT_EQ(UploadsOfAPanelPaintedAhead(), 1);
  EXPECT_EQ(host.DevicePageRows(), std::vector<int>{512}) << "430 rows, under half of 1024";

  // Past half of 512 rows: the next is made by a thread started anew.
  const Pixels shown = host.Screenshot();
  ShowFramesWhile(host, {512});
  EXPECT_EQ(host.DevicePageRows(), std::vector<int>{1024});
  EXPECT_FALSE(host.DeviceHoldsPageMaker());
  EXPECT_TRUE(std::ranges::equal(shown.Bytes(), host.Screenshot().Bytes()));
}

TEST_F(GraphicsDeviceTest, APageGrowsAheadOnceWhatIsShownNearlyFillsIt) {
  if (!host.DeviceGrowsPagesAhead()) GTEST_SKIP() << "the driver makes pages only within frames";
  // Side by side across the page, 902 rows high; each overlaps the one before on the screen,
  // hiding none of it wholly.
  const std::vector<Texture> tall = AddNoiseAcross(900, 330);
  host.Step();
  host.ShowInWindow();
  ASSERT_EQ(host.DevicePageRows(), std::vector<int>{1024});
  ShowFrames(host, 20);
  EXPECT_EQ(host.DevicePageRows(), std::vector<int>{1024}) << "902 rows of 1024, under 15/16";

  // Into the room left at the side, 962 rows high.
  const Texture narrow = Noise(60, 960);
  AddImage(*overlay, {{1010, 0}, {1070, 960}}, kWhite, Sprite(narrow));
  host.Step();
  host.ShowInWindow();
  const Pixels before = host.Screenshot();
  ASSERT_EQ(host.DevicePageRows(), std::vector<int>{1024}) << "962 rows of 1024";
  ShowFramesWhile(host, {1024});
  EXPECT_EQ(host.DevicePageRows(), std::vector<int>{2048});
  const Pixels after = host.Screenshot();
  EXPECT_TRUE(std::ranges::equal(before.Bytes(), after.Bytes()));

  // Grown just before it filled, it lets painting ahead have the rows that it added: this goes
  // up before the frame that shows it. No higher page is made, as fewer than fifteen sixteenths of
  // its rows are in use.
  EXPECT_EQ(UploadsOfAPanelPaintedAhead(), 0);
  EXPECT_EQ(host.DevicePageRows(), std::vector<int>{2048});
}

TEST_F(GraphicsDeviceTest, AFrameThatOutgrowsAPageOrderedTooLowMakesItsOwn) {
  if (!host.DeviceGrowsPagesAhead()) GTEST_SKIP() << "the driver makes pages only within frames";
  std::vector<Texture> shown = AddNoiseAcross(226, 240);
  shown.push_back(Noise(60, 240));
  AddImage(*overlay, {{0, 1000}, {60, 1240}}, kWhite, Sprite(shown.back()));
  host.Step();
  host.ShowInWindow();
  // 242 rows of 256: painting ahead orders a page of 512.
  host.ShowInWindow(true);

  // On top of what the page holds, 830 rows high, before that one is put in place.
  shown.push_back(Noise(200, 600));
  AddImage(*overlay, {{200, 1250}, {400, 1850}}, kWhite, Sprite(shown.back()));
  host.Step();
  host.ShowInWindow();
  ASSERT_EQ(host.DevicePageRows(), std::vector<int>{1024});
  const Pixels before = host.Screenshot();

  // The page of 512 rows, once made, is dropped rather than put in place.
  ShowFrames(host, 40);
  EXPECT_EQ(host.DevicePageRows(), std::vector<int>{1024});
  const Pixels after = host.Screenshot();
  EXPECT_TRUE(std::ranges::equal(before.Bytes(), after.Bytes()));
}

TEST_F(GraphicsDeviceTest, ATallTextureAloneDoesNotMakeItsPageGrowAhead) {
  if (!host.DeviceGrowsPagesAhead()) GTEST_SKIP() << "the driver makes pages only within frames";
  const Texture narrow = Noise(60, 240);
  AddImage(*overlay, {{0, 0}, {60, 240}}, kWhite, Sprite(narrow));
  host.Step();
  host.ShowInWindow();
  ASSERT_EQ(host.DevicePageRows(), std::vector<int>{256});
  ShowFrames(host, 40);
  EXPECT_EQ(host.DevicePageRows(), std::vector<int>{256}) << "242 rows of 256, nearly all empty";
}

}  // namespace
}  // namespace engine
