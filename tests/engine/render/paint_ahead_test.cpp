/*
 * Checks that what was painted into the atlas before it shows costs no upload in the frame that
 * shows it. The fixture shows one image first, because painting ahead needs a page already in use.
 * The tests then queue nodes or sprites with PaintAhead::Add, let host.PaintAhead() paint them,
 * reveal them and count the uploads of the next frame. The last test drives an Atlas directly to
 * see when it declines a picture.
 */
#include "engine/render/paint_ahead.hpp"

#include "engine/render/backend/atlas.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/label.hpp"
#include "render_test.hpp"

namespace engine {
namespace {

// Makes a new texture at each call, so two pictures of the same size still count as two uploads.
Sprite Picture(int side, TextureFilter filter = TextureFilter::Smooth) {
  Pixels pixels(side, side);
  pixels.Fill(kRed);
  return Sprite(Texture(std::move(pixels), filter));
}

class PaintAheadTest : public RenderTest {
 protected:
  PaintAheadTest() {
    Scene::Root().AddChild().Add<Camera>();
    ShowFirstFrame();
  }

  /// The window's first frame, after which it paints ahead into the page that it started.
  void ShowFirstFrame() {
    AddImage(*overlay, {{0, 0}, {10, 10}}, kWhite, Picture(8));
    host.Step();
    host.PrepareFrame();
  }

  int UploadsOfNextFrame() {
    host.Step();
    return host.PrepareFrame().uploads;
  }

  SpriteRenderer& AddWorldSprite(const Sprite& sprite, Vec2 position, float scale = 1) {
    return Scene::Root().AddChild().SetPosition(position).SetScale(scale).Add<SpriteRenderer>(
        sprite);
  }
};

TEST_F(PaintAheadTest, WhatWasPaintedAheadShowsWithoutAnUpload) {
  // Hidden, and faded out to fade in.
  Node& panel = overlay->AddChild("panel").SetActive(false);
  auto& fade = panel.Add<CanvasGroup>(0);
  AddImage(panel, {{100, 100}, {300, 300}}, kWhite, Picture(64));
  AddImage(panel, {{400, 100}, {500, 200}}, kWhite, Picture(32));
  AddImage(panel, {{400, 400}, {500, 500}}, kWhite, Picture(16)).GetNode().SetActive(false);
  SpriteRenderer& below = AddWorldSprite(Picture(128), {0, -40});
  // As large and as far below the view as the block before it, but not queued: its one upload
  // shows that the earlier zero came from painting ahead.
  SpriteRenderer& notAsked = AddWorldSprite(Picture(128), {2, -40});

  PaintAhead::Add(panel);
  PaintAhead::Add(below.GetNode());
  EXPECT_EQ(host.PaintAhead(), 3) << "the panel's two shown images and the block out of view";
  EXPECT_TRUE(PaintAhead::IsDone());

  panel.SetActive(true);
  fade.SetAlpha(1);
  below.GetNode().SetPosition({0, 0});
  EXPECT_EQ(UploadsOfNextFrame(), 0);
  notAsked.GetNode().SetPosition({2, 0});
  EXPECT_EQ(UploadsOfNextFrame(), 1);
}

TEST_F(PaintAheadTest, WithHiddenPartsAndAtEverySmallerSize) {
  Node& player = Scene::Root().AddChild("player");
  player.AddChild("gauge").SetActive(false).Add<SpriteRenderer>(Picture(64));
  const Sprite spark = Picture(128);
  // With `true` the inactive gauge is painted too; the panel in the test above left its inactive
  // image out.
  PaintAhead::Add(player, true);
  // From full size down to an eighth, by halves: 1, 1/2, 1/4 and 1/8, the scales that the loop
  // below shows.
  PaintAhead::Add(std::vector{spark}, 1, 1.f / 8);
  host.PaintAhead();

  player.Child(0).SetActive(true);
  EXPECT_EQ(UploadsOfNextFrame(), 0);
  SpriteRenderer& shown = AddWorldSprite(spark, {0, 0});
  for (const float scale : {1.f, 0.5f, 0.25f, 0.125f}) {
    shown.GetNode().SetScale(scale);
    EXPECT_EQ(UploadsOfNextFrame(), 0) << "at " << scale;
  }
  shown.SetSprite(Picture(128));
  EXPECT_EQ(UploadsOfNextFrame(), 1) << "one not painted ahead";
}

TEST_F(PaintAheadTest, ACountShowsItsOtherDigitsWithoutAnUpload) {
  Node& panel = overlay->AddChild("panel").SetActive(false);
  auto& count = panel.AddChild().SetSize({300, 80}).SetPosition({540, 900}).Add<Label>();
  auto& empty = panel.AddChild().SetSize({300, 80}).SetPosition({540, 700}).Add<Label>();
  count.SetText("7");
  for (Label* label : {&count, &empty}) label->SetFontSize(40).SetOutline(kBlack, 0.16f);
  PaintAhead::Add(panel);
  host.PaintAhead();

  panel.SetActive(true);
  count.SetText("98");
  empty.SetText("305");
  EXPECT_EQ(UploadsOfNextFrame(), 0);
  count.SetText("x");
  EXPECT_GT(UploadsOfNextFrame(), 0) << "a letter that it did not show";
}

TEST(AtlasAhead, PlacesOnlyWhereThePagesHoldRoomAlready) {
  Atlas atlas;
  // Gives the uploads that one placement added, so that those still pending from earlier ones do
  // not count.
  const auto place = [&](const Sprite& sprite) {
    const int pending = atlas.PendingUploads();
    atlas.Place(sprite.GetTexture(), 1, TextureForm::Picture);
    return atlas.PendingUploads() - pending;
  };
  const std::vector<int> held{64};
  atlas.SetPaintingAhead(true, held);
  EXPECT_EQ(place(Picture(16)), 0) << "no page is in use yet";
  atlas.SetPaintingAhead(false);
  EXPECT_EQ(place(Picture(16)), 1);

  atlas.SetPaintingAhead(true, held);
  // Of the 64 rows held, an eighth, 8, stay free for what is shown, which leaves 56. A side of 30
  // fits, 60 is over 56, and 100 is over 64.
  const struct {
    const char* what;
    Sprite sprite;
    int placed;
  } cases[] = {
      {"fits in the rows held", Picture(30), 1},
      {"would reach into the eighth of them left to what is shown", Picture(60), 0},
      {"would make the page taller", Picture(100), 0},
      {"would take a page of its own", Picture(200, TextureFilter::Point), 0},
  };
  for (const auto& [what, sprite, placed] : cases) EXPECT_EQ(place(sprite), placed) << what;
  atlas.SetPaintingAhead(false);
  EXPECT_EQ(place(cases[2].sprite), 1) << "shown, it is placed";
}

}  // namespace
}  // namespace engine
