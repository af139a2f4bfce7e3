/*
 * Checks what canvases draw and what a pointer hits, by building node trees under the fixture's
 * overlay and comparing sampled pixels with hit lists. The longer tests change one tree step by
 * step, so later expectations depend on settings left by earlier lines.
 */
#include "engine/render/canvas_walk.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "render_test.hpp"

namespace engine {
namespace {

using CanvasTest = RenderTest;
using Hits = std::vector<Graphic*>;

constexpr Rect kMiddle{{440, 860}, {640, 1060}};
constexpr Vec2 kCentre{540, 960};

TEST_F(CanvasTest, DrawsAndHitsInTheSameOrder) {
  Node& raised = overlay->AddChild();
  auto& raisedCanvas = raised.Add<Canvas>().SetSortingOrder(1);
  Image& first = AddImage(raised, kMiddle, kRed);
  Image& second = AddImage(*overlay, kMiddle, kGreen);
  Image& third =
      AddImage(Canvas::Create(Scene::Root(), "camera", CanvasMode::Camera, 100), kMiddle, kBlue);
  auto& world = Scene::Root().AddChild().Add<SpriteRenderer>(Sprite::White(), 99);
  // Hits run from front to back. The nested canvas comes first although its image was added before
  // the overlay's own.
  EXPECT_EQ(GraphicsAt(kCentre), (Hits{&first, &second, &third}));
  ExpectScreen({{"nested canvas with an order", kCentre, kRed}});

  raisedCanvas.SetEnabled(false);
  EXPECT_EQ(GraphicsAt(kCentre), (Hits{&second, &third}));
  ExpectScreen({{"overlay before camera canvas", kCentre, kGreen}});

  raisedCanvas.SetEnabled(true);
  // The nested canvas is enabled again by now, yet its image must vanish together with the outer
  // canvas.
  overlay->Require<Canvas>().SetEnabled(false);
  EXPECT_EQ(GraphicsAt(kCentre), Hits{&third});
  ExpectScreen({{"camera canvas before lower world order", kCentre, kBlue}});

  world.SetSortingOrder(101);
  ExpectScreen({{"higher world order", kCentre, kWhite}});
}

TEST_F(CanvasTest, MasksAndGroupsActOnEverythingBelow) {
  Node& mask = overlay->AddChild().SetSize({100, 400});
  mask.Add<RectMask>();
  auto& group = mask.Add<CanvasGroup>(0.5f);
  Image& image = AddImage(mask, kMiddle);
  image.GetNode().SetRotation(30).Add<CanvasGroup>(0.5f);
  // 60 units is past the mask's half width of 50 but inside the rotated image, whose nearest edge
  // is 100 away.
  const Vec2 cutOff = kCentre + Vec2(60, 0);

  ExpectScreen({{"both groups", kCentre, kWhite * 0.25f}, {"outside the mask", cutOff, kBlack}});
  EXPECT_EQ(GraphicsAt(cutOff), Hits{});

  group.SetAlpha(0);
  EXPECT_EQ(GraphicsAt(kCentre), Hits{&image}) << "transparent things still catch pointers";
  group.blocksRaycasts = false;
  EXPECT_EQ(GraphicsAt(kCentre), Hits{});
  // A disabled group no longer blocks hits, although its flag is still false.
  group.SetEnabled(false);
  EXPECT_EQ(GraphicsAt(kCentre), Hits{&image});
  image.GetNode().SetScale({1, 0});
  EXPECT_EQ(GraphicsAt(kCentre), Hits{});
}

TEST_F(CanvasTest, FollowsTheScreenEvenWhileHidden) {
  Node& corner = overlay->AddChild().SetAnchor({1, 1});
  host.Resize(2400);
  EXPECT_EQ(corner.WorldPosition(), Vec2(1080, 2400));
  overlay->SetActive(false);
  // The resize arrives while the node is inactive, and the new height must still show once it
  // returns.
  host.Resize(2000);
  overlay->SetActive(true);
  EXPECT_EQ(corner.WorldPosition(), Vec2(1080, 2000));
}

TEST_F(CanvasTest, CapturesAPartOfTheScreen) {
  AddImage(*overlay, {{1000, 100}, {1080, 110}}, kRed);
  // The size of 100.7 by 20.7 loses its fractions. Column 80 lies past the screen edge at 1080, so
  // it reads clear, not black.
  const Pixels part = Screen::Capture({{1000, 100}, {1100.7f, 120.7f}});
  EXPECT_EQ(Cell(part.Width(), part.Height()), Cell(100, 20));
  EXPECT_EQ(part.Get(0, 9), kRed);
  EXPECT_EQ(part.Get(0, 10), kBlack);
  EXPECT_EQ(part.Get(80, 0), kClear);
  EXPECT_TRUE(part.EncodePng().starts_with("\x89PNG"));
  EXPECT_EQ(host.DeviceName(), "opengles2");
}

}  // namespace
}  // namespace engine
