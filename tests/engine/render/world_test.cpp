/*
 * Checks drawing order, culling, seams, tilings and camera blending in the world. The fixture's
 * camera shows the world's origin at kCentre, with 128 pixels to a unit. The tests add tiles,
 * change them and probe colours with ExpectScreen, which runs a frame itself; where the amount
 * drawn matters, they read the triangle count from PrepareFrame.
 */
#include "engine/render/camera.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/time/clock.hpp"
#include "render_test.hpp"

namespace engine {
namespace {

constexpr Vec2 kCentre{540, 960};

class WorldTest : public RenderTest {
 protected:
  static SpriteRenderer& AddTile(Node& parent, Vec2 position, Color color, int order = 0) {
    auto& tile =
        parent.AddChild().SetPosition(position).Add<SpriteRenderer>(Sprite::White(), order);
    tile.SetColor(color);
    return tile;
  }

  Node& root = Scene::Root();
  Camera& camera = root.AddChild().Add<Camera>();
};

TEST_F(WorldTest, SortsByOrderThenAgeAndKeepsGroupsTogether) {
  Node& group = root.AddChild();
  AddTile(group, {0, 0}, kRed, 2);
  AddTile(group, {0, 0}, kWhite, 1);
  AddTile(root, {0, 0}, kGreen, 5);
  AddTile(root, {0, 0}, kBlue, 5);
  ExpectScreen(
      {{"later of equals", kCentre, kBlue}, {"one unit is 128 wide", kCentre + 65.f, kBlack}});
  // The whole group now sorts as 6, in front of the tiles at 5; inside it, red at 2 still covers
  // white at 1.
  group.Add<SortingGroup>(6);
  ExpectScreen({{"front of the group", kCentre, kRed}});
}

TEST_F(WorldTest, CullingKeepsUpWithEveryKindOfChange) {
  Node& parent = root.AddChild();
  // The view reaches 960 / 128 = 7.5 units up and down, so tiles at -50 lie far outside it.
  auto& moved = AddTile(parent, {0, -50}, kRed);
  auto& grown = AddTile(root, {2, -50}, kGreen);
  auto& adopted = AddTile(root, {-2, -50}, kBlue);
  ExpectScreen({{"nothing yet", kCentre, kBlack}});

  parent.SetPosition({0, 50});
  // Tiled 120 high about -50, it reaches from -110 to 10 and so crosses the view.
  grown.SetTiled({1, 120});
  adopted.GetNode().SetParent(*overlay, Node::Keep::Local).SetWorldPosition({100, 100});
  ExpectScreen({{"moved with its parent", kCentre, kRed},
                {"grown into view", kCentre + Vec2(256, 0), kGreen},
                {"moved to a canvas", {100, 100}, kBlue}});

  moved.SetEnabled(false);
  grown.GetNode().Destroy();
  adopted.GetNode().SetParent(root, Node::Keep::Local).SetPosition({-2, 0});
  ExpectScreen({{"disabled", kCentre, kBlack},
                {"destroyed", kCentre + Vec2(256, 0), kBlack},
                {"back in the world", kCentre - Vec2(256, 0), kBlue}});
}

TEST_F(WorldTest, DeepTilesMeetWithoutSeamsAndOnlyThoseInViewAreDrawn) {
  // Half-transparent tiles would show a gap as darker and an overlap as brighter. Floats are
  // coarser this far from the origin, which makes edges harder to match.
  for (int y = -999; y < -950; ++y) {
    for (int x = -8; x <= 8; ++x) AddTile(root, Vec2(x, y), kWhite.WithAlpha(0.5f));
  }
  camera.size = 9.37f;
  camera.GetNode().SetPosition({0.123f, -980.456f});
  host.Step();
  const Pixels screen = host.Screenshot(0.5f);
  // Walks a diagonal, to cross the edges between columns as well as rows.
  for (int y = 0; y < screen.Height(); ++y) {
    ASSERT_EQ(screen.Get(y % screen.Width(), y), screen.Get(0, 0)) << "row " << y;
  }
  // The view is about 10.5 x 18.7 units and touches at most 12 x 20 tiles of two triangles; the 17
  // x 49 tiles added would give 1666.
  EXPECT_LT(host.PrepareFrame().triangles, 2 * 12 * 21);
}

TEST_F(WorldTest, ATilingCutIntoCellsIsLeftOutCellByCellBehindOpaqueOnes) {
  constexpr Color kYellow{1, 1, 0, 1};
  Pixels yellow(8, 8);
  yellow.Fill(kYellow);
  // One tile two cells wide and high, behind three of its four cells.
  root.AddChild()
      .SetPosition({0.5f, 0.5f})
      .Add<SpriteRenderer>(Sprite(Texture(yellow), {256, 256}, {0.5f, 0.5f}), -1)
      .SetTiled({2, 2}, {1, 1});
  AddTile(root, {0, 0}, kRed);
  AddTile(root, {1, 0}, kGreen);
  AddTile(root, {0, 1}, kBlue);
  host.Step();
  // This first count has all four cells and the three tiles; by the later one the three covered
  // cells are left out.
  EXPECT_EQ(host.PrepareFrame().triangles, 2 * (4 + 3));
  ExpectScreen({{"open cell", kCentre + 128.f, kYellow},
                {"in front", kCentre, kRed},
                {"beside", kCentre + Vec2(128, 0), kGreen},
                {"above", kCentre + Vec2(0, 128), kBlue}});
  EXPECT_EQ(host.PrepareFrame().triangles, 2 * (1 + 3));
  ExpectScreen({{"still open", kCentre + 128.f, kYellow}, {"still in front", kCentre, kRed}});
}

TEST_F(WorldTest, TheViewGlidesToTheHighestCameraAndFollowsItsTarget) {
  Node& target = root.AddChild().SetPosition({4, -10});
  auto& follower = root.AddChild().SetPosition({0, 1}).Add<Camera>();
  // The follower's own position, {0, 1}, acts as an offset from the target: {4, -10} gives a
  // centre of {4, -9}.
  follower.follow = target;
  follower.size = 10;
  follower.blendTime = 1;
  camera.priority = 11;
  host.Step();
  EXPECT_EQ(View::Centre(), Vec2(0, 0));

  follower.priority = 12;
  Clock::SetTimeScale(0);
  host.Advance(0.5f);
  // Half of the one-second blend takes x from 0 to 2 of 4, even at a time scale of 0.
  EXPECT_NEAR(View::Centre().x, 2, 0.01f);
  host.Advance(0.6f);
  EXPECT_EQ(View::Centre(), Vec2(4, -9));
  EXPECT_EQ(View::ScreenToWorld({540, 1920}), Vec2(4, 1));

  Clock::SetTimeScale(1);
  follower.damping = 1;
  target.SetPosition({14, -10});
  host.Advance(0.5f);
  // Half a second of damping covers 9 of the 10 units, from 4 to 13.
  EXPECT_NEAR(View::Centre().x, 13, 0.01f);
  View::Cut();
  host.Step();
  EXPECT_EQ(View::Centre().x, 14);
}

}  // namespace
}  // namespace engine
