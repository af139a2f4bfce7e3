#include "engine/render/paint_ahead.hpp"

#include "engine/render/backend/atlas.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/label.hpp"
#include "render_test.hpp"

namespace engine {
namespace {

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
  PaintAhead::Add(player, true);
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

Texture Blank(int width, int height) {
  return Texture::Deferred(width, height, [=] { return Pixels(width, height); });
}

TEST(AtlasAhead, FillsThreeQuartersOfEachPageThatTheAtlasFillsBeforeItStartsAfresh) {
  Atlas atlas;
  atlas.BeginFrame();
  atlas.SetPaintingAhead(true);
  // Seven to a page, in its first 714 rows; an eighth would reach past its 768th.
  std::vector<Texture> ahead;
  std::vector<Atlas::Slot> slots;
  for (int i = 0; i < 80; ++i) {
    ahead.push_back(Blank(2000, 100));
    slots.push_back(atlas.Place(ahead.back(), 1, TextureForm::Picture));
  }
  const int placed = atlas.PendingUploads();
  EXPECT_EQ(placed, 7 * Atlas::kLeastPages);
  for (int i = 0; i < placed; ++i) {
    EXPECT_EQ(slots[i].page, i / 7);
    EXPECT_LT(slots[i].y + slots[i].height, Atlas::kPageRows * 3 / 4);
  }
  EXPECT_EQ(
      atlas.Place(Picture(200, TextureFilter::Point).GetTexture(), 1, TextureForm::Picture).width,
      0)
      << "a page of its own is one more page";
  atlas.SetPaintingAhead(false);
  atlas.TakeUploads();

  // Shown, what did not fit goes into the rows left, three to a page, from the page placed in last;
  // nothing starts afresh.
  const int pages = Atlas::kLeastPages;
  for (int i = placed; i < placed + 15; ++i) {
    EXPECT_EQ(atlas.Place(ahead[i], 1, TextureForm::Picture).page, ((i - placed) / 3 + 7) % pages);
  }
  atlas.TakeUploads();
  atlas.BeginFrame();
  atlas.BeginFrame();
  for (const Texture& texture : ahead) atlas.Place(texture, 1, TextureForm::Picture);
  EXPECT_EQ(atlas.PendingUploads(), 80 - placed - 15) << "only those that found no room yet";
}

TEST(AtlasAhead, ATextureTooTallToPaintAheadOpensNoPage) {
  Atlas atlas;
  atlas.BeginFrame();
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(atlas.Place(Blank(2000, 500), 1, TextureForm::Picture).page, 0);
  atlas.SetPaintingAhead(true);
  const Texture tall(Pixels(300, 800), TextureFilter::Point);
  EXPECT_EQ(atlas.Place(tall, 1, TextureForm::Picture).width, 0);
  EXPECT_EQ(atlas.Place(Blank(100, 100), 1, TextureForm::Picture).page, 1)
      << "the next page takes smooth textures still";
  atlas.SetPaintingAhead(false);
}

TEST(AtlasAhead, FramesThatOverflowStartAfreshThoughPaintingAheadFollowsEach) {
  // Each frame shows two textures that take a page, and painting ahead adds a few after it.
  Atlas atlas;
  int mostPages = 0;
  int freshStarts = 0;
  std::vector<Texture> kept;
  for (int frame = 0; frame < 40; ++frame) {
    atlas.BeginFrame();
    for (int i = 0; i < 2; ++i) {
      kept.push_back(Blank(2000, 500));
      const Atlas::Slot& slot = atlas.Place(kept.back(), 1, TextureForm::Picture);
      mostPages = std::max(mostPages, slot.page + 1);
      if (i == 0 && slot.page == 0 && frame > 0) ++freshStarts;
    }
    atlas.SetPaintingAhead(true);
    for (int i = 0; i < 4; ++i) {
      kept.push_back(Blank(1000, 100));
      mostPages = std::max(mostPages, atlas.Place(kept.back(), 1, TextureForm::Picture).page + 1);
    }
    atlas.SetPaintingAhead(false);
    atlas.TakeUploads();
  }
  EXPECT_LE(mostPages, Atlas::kLeastPages + 1);
  EXPECT_GE(freshStarts, 4);
}

}  // namespace
}  // namespace engine
