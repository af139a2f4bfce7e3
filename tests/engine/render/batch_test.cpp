#include "engine/render/backend/batch.hpp"

#include <set>

#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "render_test.hpp"

namespace engine {
namespace {

constexpr float kScreenHeight = 1920;

/// A slot whose pixels the device has described.
Atlas::Slot SlotLike(Atlas::Look look, int page = 0) { return {page, 1, 1, 8, 8, look}; }

const Atlas::Slot kOpaqueSlot = SlotLike({.opaque = true});
const Atlas::Slot kWhiteSlot = SlotLike({.opaque = true, .white = true});
const Atlas::Slot kUnknownSlot = SlotLike({});

/// A batch at one device pixel to a unit, whose y runs down as the device's does.
class BatchTest : public testing::Test {
 protected:
  BatchTest() { batch.Begin(1, kScreenHeight, kBlack); }

  /// Adds a quad over `rect` (device pixels, y down), with a colour at the bottom and the top.
  void Add(Rect rect, const Atlas::Slot& slot, Color color = kWhite,
           std::optional<Color> top = {}) {
    const auto at = [](float x, float y) { return Vec2(x, kScreenHeight - y); };
    const Color high = top.value_or(color);
    batch.AddQuad({{{at(rect.min.x, rect.max.y), {0, 0}, color},
                    {at(rect.max.x, rect.max.y), {1, 0}, color},
                    {at(rect.max.x, rect.min.y), {1, 1}, high},
                    {at(rect.min.x, rect.min.y), {0, 1}, high}}},
                  Screen::Bounds(), Screen::Bounds(), slot);
  }

  /// Whether a frame leaves out an opaque quad over `back` behind opaque rectangles in front.
  bool HiddenBehind(const std::vector<Rect>& fronts, Rect back) {
    batch.Begin(1, kScreenHeight, kBlack);
    Add(back, kOpaqueSlot);
    for (const Rect& front : fronts) Add(front, kOpaqueSlot);
    batch.End();
    return !Drawn().contains(0);
  }

  /// The quads, by the order that they were added in, that the batch still draws.
  std::set<int> Drawn() const {
    std::set<int> quads;
    for (const int index : batch.Indices()) quads.insert(index / 4);
    return quads;
  }

  Batch batch;
};

TEST_F(BatchTest, LeavesOutWhatOpaqueRectanglesInFrontHideWholly) {
  const Rect back{{10.2f, 10.2f}, {99.8f, 99.8f}};
  const struct {
    const char* what;
    Rect front;
    Atlas::Slot slot;
    Color color;
    bool hides;
  } kCases[] = {
      {"an opaque rectangle around it", {{0, 0}, {100, 100}}, kOpaqueSlot, kWhite, true},
      {"one with the same edges", back, kOpaqueSlot, kWhite, true},
      {"a translucent colour", {{0, 0}, {100, 100}}, kOpaqueSlot, kWhite.WithAlpha(0.99f), false},
      {"a texture not yet described", {{0, 0}, {100, 100}}, kUnknownSlot, kWhite, false},
      // The back one covers the centre of pixel 99, at 99.5, and this one does not.
      {"one that leaves a pixel", {{0, 0}, {99.4f, 100}}, kOpaqueSlot, kWhite, false},
      // No pixel centre lies between 99.8 and 100.4, nor between 10.2 and 10.45.
      {"edges that differ between centres",
       {{10.45f, 0}, {100.4f, 100}},
       kOpaqueSlot,
       kWhite,
       true},
      // It covers the centre at 99.5, but a device may round an edge this close to it either way.
      {"an edge next to a centre", {{0, 0}, {99.505f, 100}}, kOpaqueSlot, kWhite, false},
      {"one that starts past a centre", {{10.51f, 0}, {100, 100}}, kOpaqueSlot, kWhite, false},
  };
  for (const auto& [what, front, slot, color, hides] : kCases) {
    batch.Begin(1, kScreenHeight, kBlack);
    Add(back, kOpaqueSlot);
    Add(front, slot, color);
    batch.End();
    EXPECT_EQ(Drawn(), hides ? std::set{1} : (std::set{0, 1})) << what;
  }
}

TEST_F(BatchTest, HidesOnlyWhatLiesBehind) {
  // Two opaque halves in front of the first quad, which spans them both; the last quad, in front
  // of them, stays whatever it overlaps.
  Add({{0, 0}, {200, 100}}, kOpaqueSlot);
  Add({{0, 0}, {100, 100}}, kOpaqueSlot);
  Add({{100, 0}, {200, 100}}, kOpaqueSlot);
  Add({{50, 50}, {60, 60}}, kOpaqueSlot);
  // A sliver between pixel centres covers none, and cannot show.
  Add({{300.6f, 0}, {301.4f, 100}}, kOpaqueSlot, kWhite.WithAlpha(0.5f));
  // Off the frame.
  Add({{-50, -50}, {-10, -10}}, kOpaqueSlot);
  batch.End();
  EXPECT_EQ(Drawn(), (std::set{1, 2, 3}));
}

TEST_F(BatchTest, HidesATallPolygonOnlyWhereEveryRowIsPainted) {
  // Opaque rectangles in front of a tall quad, rows in device pixels; each gap is one row.
  const Rect back{{3, 5}, {130, 70}};
  const struct {
    const char* what;
    std::vector<Rect> fronts;
    bool hides;
  } kCases[] = {
      {"one rectangle", {{{0, 0}, {140, 80}}}, true},
      {"two that meet within a few rows", {{{0, 0}, {140, 13}}, {{0, 13}, {140, 80}}}, true},
      {"two that leave a row between", {{{0, 0}, {140, 13}}, {{0, 14}, {140, 80}}}, false},
      {"a row left open at the bottom", {{{0, 0}, {140, 69}}}, false},
      {"side by side, a column apart", {{{0, 0}, {64, 80}}, {{65, 0}, {140, 80}}}, false},
      {"side by side, meeting", {{{0, 0}, {64, 80}}, {{64, 0}, {140, 80}}}, true},
  };
  for (const auto& [what, fronts, hides] : kCases)
    EXPECT_EQ(HiddenBehind(fronts, back), hides) << what;
}

TEST_F(BatchTest, HidesAShortPolygonWithinRowsThatATallRectanglePaintsWhole) {
  // Rows 0 to 15 painted by one rectangle, 16 to 19 by another.
  const std::vector<Rect> fronts{{{0, 0}, {140, 16}}, {{0, 16}, {140, 20}}};
  const struct {
    const char* what;
    Rect back;
    bool hides;
  } kCases[] = {
      {"within the tall one", {{3, 9}, {130, 11}}, true},
      {"across both", {{3, 10}, {130, 19}}, true},
      {"a row beyond both", {{3, 10}, {130, 21}}, false},
  };
  for (const auto& [what, back, hides] : kCases)
    EXPECT_EQ(HiddenBehind(fronts, back), hides) << what;
}

TEST_F(BatchTest, AQuadCutAtAClipHidesWhatLiesBehindItWhereverTheCutRounds) {
  const auto at = [](float x, float y) { return Vec2(x, kScreenHeight - y); };
  // A cut works its new corners out along the quad's sides, so that they may fall a sliver off
  // the clip's edge; some of these edges make it do so.
  int cutsOffTheEdge = 0;
  for (const float edge : {301.3f, 333.3f, 417.77f, 501.9f, 512.3f, 546.99f, 600.6f}) {
    batch.Begin(1, kScreenHeight, kBlack);
    Add({{10, 10}, {edge - 0.6f, 90}}, kOpaqueSlot);
    const Rect front{{0.3f, 0}, {1000.7f, 100}};
    batch.AddQuad({{{at(front.min.x, front.max.y), {0, 0}, kWhite},
                    {at(front.max.x, front.max.y), {1, 0}, kWhite},
                    {at(front.max.x, front.min.y), {1, 1}, kWhite},
                    {at(front.min.x, front.min.y), {0, 1}, kWhite}}},
                  {at(front.min.x, front.max.y), at(front.max.x, front.min.y)},
                  {Vec2(-5), Vec2(edge, kScreenHeight + 5)}, kOpaqueSlot);
    for (const Batch::DeviceVertex& corner : batch.Vertices().subspan(4))
      cutsOffTheEdge += corner.x != front.min.x && corner.x != edge;
    batch.End();
    EXPECT_EQ(Drawn(), std::set{1}) << edge;
  }
  EXPECT_GT(cutsOffTheEdge, 0);

  // One whose corner lies farther off leaves pixels of its bounds that a rectangle would paint.
  batch.Begin(1, kScreenHeight, kBlack);
  Add({{0.6f, 0.6f}, {2.4f, 6}}, kOpaqueSlot);
  batch.AddQuad({{{at(0, 100), {0, 0}, kWhite},
                  {at(100, 100), {1, 0}, kWhite},
                  {at(100, 0), {1, 1}, kWhite},
                  {at(3, 0), {0, 1}, kWhite}}},
                Screen::Bounds(), Screen::Bounds(), kOpaqueSlot);
  batch.End();
  EXPECT_EQ(Drawn(), (std::set{0, 1}));
}

TEST_F(BatchTest, KeepsEveryQuadSixIndicesInStepAfterAPolygonOfAnOddNumberOfTriangles) {
  // A diamond cut at the clip loses its top corner: five corners, three triangles.
  const std::array<Batch::Corner, 4> diamond{{{{100, 50}, {0.5f, 1}, kWhite},
                                              {{150, 100}, {1, 0.5f}, kWhite},
                                              {{100, 150}, {0.5f, 0}, kWhite},
                                              {{50, 100}, {0, 0.5f}, kWhite}}};
  batch.AddQuad(diamond, {{50, 50}, {150, 150}}, {{0, 0}, {1080, 130}}, kUnknownSlot);
  ASSERT_EQ(batch.Vertices().size(), 5u);
  Add({{200, 200}, {300, 300}}, kUnknownSlot);
  Add({{400, 200}, {500, 300}}, kUnknownSlot);
  batch.End();

  const std::span<const int> indices = batch.Indices();
  ASSERT_EQ(indices.size() % 6, 0u);
  // Each quad's two triangles, in step: the first corner twice, its diagonal shared.
  for (const int quad : {0, 1}) {
    const int first = 5 + 4 * quad;
    const std::span<const int> six = indices.subspan(indices.size() - 12 + 6 * quad, 6);
    EXPECT_EQ(std::vector(six.begin(), six.end()),
              (std::vector{first, first + 1, first + 2, first, first + 2, first + 3}))
        << quad;
  }
  for (const Batch::Call& call : batch.Calls()) {
    EXPECT_EQ(call.firstIndex % 6, 0u);
    EXPECT_EQ(call.indexCount % 6, 0u);
  }
}

TEST_F(BatchTest, AnUprightQuadCutAtAClipStaysARectangleWhoseCornersChangeAlikeAcrossIt) {
  const auto at = [](float x, float y) { return Vec2(x, kScreenHeight - y); };
  // A rasteriser fills a rectangle the cheaper way only where the corners on each side agree to
  // the last bit: the cuts of its two opposite sides must round alike.
  const Rect quad{{3.7f, 11.3f}, {611.9f, 977.7f}};
  const Color bottom(0.9f, 0.3f, 0.1f, 0.8f);
  const Color top(0.2f, 0.7f, 0.6f, 0.4f);
  int cuts = 0;
  for (float edge = 40.17f; edge < 600; edge += 13.37f) {
    for (const Rect& clip :
         {Rect{{-5, -5}, {edge, 2000}}, Rect{{edge, -5}, {2000, 2000}},
          Rect{{-5, at(0, edge + 300).y}, {2000, 2000}}, Rect{{-5, -5}, {2000, at(0, edge).y}},
          Rect{{edge, at(0, edge + 350).y}, {edge + 9.9f, at(0, edge).y}}}) {
      batch.Begin(1, kScreenHeight, kBlack);
      batch.AddQuad({{{at(quad.min.x, quad.max.y), {0, 0}, bottom},
                      {at(quad.max.x, quad.max.y), {1, 0}, bottom},
                      {at(quad.max.x, quad.min.y), {1, 1}, top},
                      {at(quad.min.x, quad.min.y), {0, 1}, top}}},
                    {at(quad.min.x, quad.max.y), at(quad.max.x, quad.min.y)}, clip, kUnknownSlot);
      const auto corners = batch.Vertices();
      ASSERT_EQ(corners.size(), 4);
      ++cuts;
      std::set<float> xs, ys;
      for (const Batch::DeviceVertex& corner : corners) {
        xs.insert(corner.x);
        ys.insert(corner.y);
        for (const Batch::DeviceVertex& other : corners) {
          if (other.x == corner.x) EXPECT_EQ(other.u, corner.u) << edge;
          if (other.y == corner.y) {
            EXPECT_EQ(other.v, corner.v) << edge;
            EXPECT_EQ(other.rgba, corner.rgba) << edge;
          }
        }
      }
      EXPECT_EQ(xs.size(), 2) << edge;
      EXPECT_EQ(ys.size(), 2) << edge;
    }
  }
  EXPECT_GT(cuts, 100);
}

TEST_F(BatchTest, CutsWhatReachesAFractionOfAPixelPastTheTargetAtItsEdge) {
  // The screen is 0.4 of a pixel taller than the target that shows it.
  const float screenHeight = 1000.4f;
  const float width = Screen::Width() * 2;
  batch.SetTarget({width, 2000});
  const struct {
    const char* what;
    Rect rect;  // In screen units, y up.
  } kCases[] = {
      {"the whole screen", {{0, 0}, {Screen::Width(), screenHeight}}},
      {"beyond it on every side", {{-3.3f, -7.1f}, {Screen::Width() + 5.7f, screenHeight + 2}}},
      {"its bottom rows", {{10.3f, 0}, {50.9f, 20.7f}}},
  };
  for (const auto& [what, rect] : kCases) {
    batch.Begin(2, screenHeight, kBlack);
    batch.AddQuad({{{{rect.min.x, rect.max.y}, {0, 0}, kWhite},
                    {rect.max, {1, 0}, kWhite},
                    {{rect.max.x, rect.min.y}, {1, 1}, kWhite},
                    {rect.min, {0, 1}, kWhite}}},
                  rect, Screen::Bounds(), kUnknownSlot);
    std::set<float> bottoms;
    for (const Batch::DeviceVertex& corner : batch.Vertices()) {
      EXPECT_GE(corner.x, 0) << what;
      EXPECT_LE(corner.x, width) << what;
      EXPECT_GE(corner.y, 0) << what;
      EXPECT_LE(corner.y, 2000) << what;
      if (corner.y > 1999) bottoms.insert(corner.y);
    }
    EXPECT_EQ(bottoms, std::set{2000.f}) << what << ": on the target's edge";
    if (rect.max.y != screenHeight || rect.min.y != 0) continue;
    // The texture still runs as it did, to where the screen would end.
    for (const Batch::DeviceVertex& corner : batch.Vertices()) {
      if (corner.y == 2000)
        EXPECT_NEAR(corner.v * Atlas::kPageSide, 1 + 8 * 2000 / (2 * screenHeight), 1e-3) << what;
    }
  }
}

TEST_F(BatchTest, TellsWhetherAnyOfTheBackgroundShows) {
  const Rect top{{0, 0}, {1080, 960}};
  const Rect bottom{{0, 960}, {1080, kScreenHeight}};
  const Rect frame{{0, 0}, {1080, kScreenHeight}};
  const struct {
    const char* what;
    std::vector<Rect> rects;
    Atlas::Slot slot;
    Color color;
    bool shows;
  } kCases[] = {
      {"nothing drawn", {}, kOpaqueSlot, kWhite, true},
      {"an opaque rectangle over the frame", {frame}, kOpaqueSlot, kWhite, false},
      {"two opaque halves", {top, bottom}, kOpaqueSlot, kWhite, false},
      {"one half", {top}, kOpaqueSlot, kWhite, true},
      {"a translucent colour", {frame}, kOpaqueSlot, kWhite.WithAlpha(0.99f), true},
      {"a texture not yet described", {frame}, kUnknownSlot, kWhite, true},
      // The last row's centre is at 1919.5.
      {"one that leaves a row", {{{0, 0}, {1080, 1919.4f}}}, kOpaqueSlot, kWhite, true},
  };
  for (const auto& [what, rects, slot, color, shows] : kCases) {
    batch.Begin(1, kScreenHeight, kBlack);
    for (const Rect& rect : rects) Add(rect, slot, color);
    batch.End();
    EXPECT_EQ(batch.BackgroundShows(), shows) << what;
  }
}

TEST_F(BatchTest, LeavesOutRectanglesOfTheBackgroundsColourOverNothingDrawn) {
  // A strip of the background's colour across the frame's middle, over whatever lies behind it.
  const Rect strip{{0, 900}, {1080, 1000}};
  const struct {
    const char* what;
    std::vector<Rect> behind;
    Color color;
    Atlas::Slot slot;
    bool leftOut;
  } kCases[] = {
      {"over nothing", {}, kBlack, kWhiteSlot, true},
      {"over a picture beside it", {{{0, 0}, {1080, 899}}}, kBlack, kWhiteSlot, true},
      {"over one that reaches under its edge",
       {{{0, 0}, {1080, 900.5f}}},
       kBlack,
       kWhiteSlot,
       false},
      {"over one that it hides", {{{10, 910}, {20, 920}}}, kBlack, kWhiteSlot, true},
      {"of another colour", {}, kBlue, kWhiteSlot, false},
      {"translucent", {}, kBlack.WithAlpha(0.99f), kWhiteSlot, false},
      {"of a texture", {}, kBlack, kOpaqueSlot, false},
      {"when no background shows",
       {{{0, 0}, {1080, 900}}, {{0, 1000}, {1080, 1920}}},
       kBlack,
       kWhiteSlot,
       false},
  };
  for (const auto& [what, behind, color, slot, leftOut] : kCases) {
    batch.Begin(1, kScreenHeight, kBlack);
    for (const Rect& rect : behind) Add(rect, kOpaqueSlot);
    Add(strip, slot, color);
    // In front of it, and drawn whatever it is over.
    Add({{500, 950}, {600, 1100}}, kUnknownSlot);
    batch.End();
    const int quad = static_cast<int>(behind.size());
    EXPECT_EQ(Drawn().contains(quad), !leftOut) << what;
    EXPECT_TRUE(Drawn().contains(quad + 1)) << what;
  }
}

TEST_F(BatchTest, DrawsPlainAndOpaquePartsWithoutTextureOrBlending) {
  const Rect half{{0, 0}, {1080, 960}};
  const Color translucent = kRed.WithAlpha(0.5f);
  Add(half, kOpaqueSlot);
  Add({{0, 960}, {1080, 1920}}, kWhiteSlot, translucent);
  // A gradient keeps its texture.
  Add({{0, 100}, {1080, 1000}}, kWhiteSlot, translucent, kBlue);
  // Too small for calls of its own.
  Add({{10, 10}, {20, 20}}, kWhiteSlot, kRed);
  Add({{20, 10}, {30, 20}}, kUnknownSlot);
  Add({{0, 1000}, {1080, 1920}}, kWhiteSlot, kGreen);
  batch.End();
  EXPECT_EQ(batch.Calls().size(), 4);
  const auto call = [&](size_t index) {
    const Batch::Call& found = batch.Calls()[index];
    return std::pair{found.page, found.blended};
  };
  EXPECT_EQ(call(0), std::pair(0, false));
  EXPECT_EQ(call(1), std::pair(Batch::kPlain, true));
  EXPECT_EQ(call(2), std::pair(0, true));
  EXPECT_EQ(call(3), std::pair(Batch::kPlain, false));
  EXPECT_EQ(batch.Calls()[2].indexCount, 18);
  EXPECT_EQ(Drawn(), (std::set{0, 1, 2, 3, 4, 5}));
}

TEST_F(BatchTest, PicturesOfTwoPagesInTurnShareACallOfEachWhereNoneOfThemOverlap) {
  // A row of icons from one page, each with a count from another over it.
  const Atlas::Slot icon = SlotLike({}, 1);
  for (int slot = 0; slot < 6; ++slot) {
    const float left = 100.f * slot;
    Add({{left, 0}, {left + 80, 80}}, icon);
    Add({{left + 40, 50}, {left + 80, 80}}, kUnknownSlot);
  }
  // One that the last count lies under, and a count beside everything, which joins the others.
  Add({{540, 60}, {600, 100}}, icon);
  Add({{700, 700}, {800, 800}}, kUnknownSlot);
  batch.End();
  std::vector<std::pair<int, std::vector<int>>> calls;
  for (const Batch::Call& call : batch.Calls()) {
    std::vector<int> quads;
    for (size_t n = 0; n < call.indexCount; n += 6)
      quads.push_back(batch.Indices()[call.firstIndex + n] / 4);
    calls.emplace_back(call.page, quads);
  }
  const std::vector<std::pair<int, std::vector<int>>> expected{
      {1, {0, 2, 4, 6, 8, 10}}, {0, {1, 3, 5, 7, 9, 11, 13}}, {1, {12}}};
  EXPECT_EQ(calls, expected);
}

TEST_F(BatchTest, DrawsALargePictureAroundTheClearMiddleOfItsTexture) {
  // Clear from its pixel 8 to 24 both ways, so that filtering reaches no colour a little within
  // 8.5 to 23.5: on the screen, from 267.6 to 732.4 across, and from 535.2 to 1464.8 down.
  const Atlas::Slot slot{0, 1, 1, 32, 32, {.hole = {{8, 8}, {24, 24}}}};
  Add({{0, 0}, {1000, 2000}}, slot);
  batch.End();
  std::vector<Occlusion::Span> clips;
  for (const Batch::Call& call : batch.Calls()) {
    EXPECT_EQ(call.indexCount, 6);
    clips.push_back(call.clip.value_or(Occlusion::Span{}));
  }
  const Occlusion::Span hole{{268, 535}, {731, 1464}};
  // To a row past the frame's last.
  const Occlusion::Span whole{{0, 0}, {999, 1920}};
  EXPECT_EQ(clips, (std::vector<Occlusion::Span>{
                       {whole.first, {whole.last.x, hole.first.y - 1}},
                       {{whole.first.x, hole.last.y + 1}, whole.last},
                       {{whole.first.x, hole.first.y}, {hole.first.x - 1, hole.last.y}},
                       {{hole.last.x + 1, hole.first.y}, {whole.last.x, hole.last.y}},
                   }));
}

TEST_F(BatchTest, DrawsAPictureOfWhiteShadesAroundItsClearMiddleInUprightRectangles) {
  // Clear in a diamond about the middle, in the texture's pixels.
  const auto diamond = std::make_shared<Atlas::ClearShape>(Atlas::ClearShape{{
      {8.6f, 15.9f, 16.1f},
      {16, 8.6f, 23.4f},
      {23.4f, 15.9f, 16.1f},
  }});
  const Atlas::Look look{.whiteShades = true, .hole = {{12, 12}, {20, 20}}, .clear = diamond};
  const Rect plate{{0, 0}, {1000, 2000}};
  // A point on the screen for one in the texture, whose rows count from the quad's bottom.
  const auto on = [&](float x, float y) { return Vec2(x / 32 * 1000, 2000 - y / 32 * 2000); };
  const auto covering = [&](Vec2 point) {
    int found = 0;
    const auto vertices = batch.Vertices();
    const auto run =
        batch.Indices().subspan(batch.Calls()[0].firstIndex, batch.Calls()[0].indexCount);
    for (size_t i = 0; i + 2 < run.size(); i += 3) {
      const auto side = [&](int from, int to) {
        const Batch::DeviceVertex& a = vertices[run[i + from]];
        const Batch::DeviceVertex& b = vertices[run[i + to]];
        return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
      };
      const float ab = side(0, 1), bc = side(1, 2), ca = side(2, 0);
      // Points on an edge that two triangles share are left out of both.
      found += (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
    }
    return found;
  };
  const struct {
    const char* what;
    Atlas::Look look;
    Color top;
    size_t calls;
  } kCases[] = {
      {"in one colour", look, kWhite, 1},
      {"in two, which another division would round otherwise", look, kBlue, 4},
      {"of other colours", {.hole = look.hole, .clear = diamond}, kWhite, 4},
  };
  for (const auto& [what, slotLook, top, calls] : kCases) {
    batch.Begin(1, kScreenHeight, kBlack);
    Add(plate, {0, 1, 1, 32, 32, slotLook}, kWhite, top);
    batch.End();
    ASSERT_EQ(batch.Calls().size(), calls) << what;
    if (calls > 1) continue;
    const Batch::Call& call = batch.Calls()[0];
    EXPECT_FALSE(call.clip);
    ASSERT_TRUE(call.picture);
    EXPECT_EQ(call.picture->indexCount, 6) << "the quad itself, for a copy of it";
    // Upright rectangles, each of which reaches into the shape as far as its row that lies
    // further in, so that between two rows only the narrower span of the two is left out.
    const auto run = batch.Indices().subspan(call.firstIndex, call.indexCount);
    ASSERT_EQ(run.size() % 6, 0);
    for (size_t i = 0; i < run.size(); i += 6) {
      std::set<float> xs, ys;
      for (size_t k = i; k < i + 6; ++k) {
        xs.insert(batch.Vertices()[run[k]].x);
        ys.insert(batch.Vertices()[run[k]].y);
      }
      EXPECT_EQ(xs.size(), 2) << "rectangle " << i / 6;
      EXPECT_EQ(ys.size(), 2) << "rectangle " << i / 6;
    }
    for (const Vec2& point : {on(16, 16), on(16, 10), on(16.05f, 22), on(15.95f, 12)})
      EXPECT_EQ(covering(point), 0) << "within the shape at " << point.x << ", " << point.y;
    for (const Vec2& point : {on(5, 15.7f), on(16.3f, 5), on(27, 15.7f), on(16.3f, 27),
                              on(12, 11.8f), on(1.1f, 1.3f), on(30.9f, 30.7f)})
      EXPECT_EQ(covering(point), 1) << "around it at " << point.x << ", " << point.y;
    for (float y = 1; y < 2000; y += 37) {
      for (float x = 1; x < 1000; x += 19) EXPECT_LE(covering({x, y}), 1) << "drawn twice";
    }
  }
}

TEST_F(BatchTest, RepeatsAFrameWhoseChangesAreAllHidden) {
  // Pictures under an opaque curtain over the whole frame, and a label in front of it.
  struct Frame {
    std::vector<Rect> hidden;
    Color curtain = kBlack;
    Rect label{{10, 10}, {50, 30}};
  };
  const auto show = [&](const Frame& frame) {
    batch.Begin(1, kScreenHeight, kBlack);
    for (const Rect& rect : frame.hidden) Add(rect, kOpaqueSlot);
    Add({{0, 0}, {1080, 1920}}, kWhiteSlot, frame.curtain);
    Add(frame.label, kUnknownSlot);
    batch.End();
  };
  const Frame kept{.hidden = {{{100, 100}, {200, 200}}}};
  const struct {
    const char* what;
    Frame frame;
    bool repeats;
  } kCases[] = {
      {"the same", kept, true},
      {"a hidden picture moved", {.hidden = {{{300, 100}, {400, 200}}}}, true},
      {"another hidden picture", {.hidden = {{{100, 100}, {200, 200}}, {{5, 5}, {9, 9}}}}, true},
      {"none hidden", {}, true},
      {"the curtain's colour", {.hidden = kept.hidden, .curtain = kBlue}, false},
      {"the label moved", {.hidden = kept.hidden, .label = {{12, 10}, {52, 30}}}, false},
  };
  for (const auto& [what, frame, repeats] : kCases) {
    show(kept);
    batch.Keep();
    show(frame);
    EXPECT_EQ(batch.RepeatsKept(), repeats) << what;
  }
}

TEST(AtlasLookTest, TellsOpaqueAndWhitePixels) {
  const struct {
    std::vector<uint8_t> bytes;
    bool opaque, white;
  } kCases[] = {
      {{255, 255, 255, 255, 255, 255, 255, 255}, true, true},
      {{255, 255, 255, 255, 255, 254, 255, 255}, true, false},
      {{255, 255, 255, 255, 254, 254, 254, 254}, false, false},
      {{0, 0, 0, 0}, false, false},
  };
  for (const auto& [bytes, opaque, white] : kCases) {
    const Atlas::Look look = Atlas::Look::Of(bytes, {1, 1});
    EXPECT_EQ(look.opaque, opaque);
    EXPECT_EQ(look.white, white);
  }
}

TEST(AtlasLookTest, FindsALargeClearMiddle) {
  // 32 pixels a side, clear within 12 of the middle, with a border of one.
  const auto ring = [](float clearRadius) {
    std::vector<uint8_t> bytes(4 * 34 * 34, 255);
    for (int y = 0; y < 34; ++y) {
      for (int x = 0; x < 34; ++x) {
        if (glm::length(Vec2(x - 1, y - 1) - 16.f) < clearRadius)
          std::fill_n(&bytes[4 * (y * 34 + x)], 4, 0);
      }
    }
    return bytes;
  };
  const Rect hole = Atlas::Look::Of(ring(12), {32, 32}).hole;
  EXPECT_FALSE(hole.IsEmpty());
  // Every pixel of it is clear, and it holds the middle.
  EXPECT_GE(glm::length(hole.min - 16.f), 8);
  EXPECT_LE(glm::length(hole.max - 1.f - 16.f), 12);
  EXPECT_TRUE(hole.Contains({16, 16}));
  EXPECT_TRUE(Atlas::Look::Of(ring(4), {32, 32}).hole.IsEmpty()) << "too small to be worth calls";
  EXPECT_TRUE(Atlas::Look::Of(ring(0), {32, 32}).hole.IsEmpty());

  // All of it, where filtering at any point reaches only clear pixels.
  const auto shape = Atlas::Look::Of(ring(12), {32, 32}).clear;
  ASSERT_TRUE(shape);
  const auto clear = [](Vec2 texel) { return glm::length(texel - 16.f) < 12; };
  const auto reachesOnlyClear = [&](Vec2 point) {
    const Vec2 first = glm::floor(point - 0.5f);
    return clear(first) && clear(first + Vec2(1, 0)) && clear(first + Vec2(0, 1)) &&
           clear(first + 1.f);
  };
  const std::vector<Atlas::ClearShape::Row>& rows = shape->rows;
  float twiceArea = 0;
  for (size_t k = 0; k + 1 < rows.size(); ++k) {
    for (float t = 0; t <= 1; t += 1.f / 32) {
      const float y = std::lerp(rows[k].y, rows[k + 1].y, t);
      for (const float x : {std::lerp(rows[k].left, rows[k + 1].left, t),
                            std::lerp(rows[k].right, rows[k + 1].right, t)})
        EXPECT_TRUE(reachesOnlyClear({x, y})) << x << ", " << y;
    }
    twiceArea += (rows[k + 1].y - rows[k].y) *
                 (rows[k].right - rows[k].left + rows[k + 1].right - rows[k + 1].left);
  }
  // Than the rectangle, less the reach of filtering.
  const Vec2 sampled = hole.Size() - 2 * (0.5f + 1.f / 16);
  EXPECT_GT(twiceArea / 2, 1.2f * sampled.x * sampled.y) << "more than the rectangle";
  EXPECT_FALSE(Atlas::Look::Of(ring(4), {32, 32}).clear);
}

TEST_F(RenderTest, LeavesOutAPictureHiddenOnceTheDeviceHasSeenTheOneInFront) {
  Texture green(16, 16);
  green.Edit().Fill(kGreen);
  AddImage(*overlay, {{0, 0}, {100, 100}}, kRed);
  AddImage(*overlay, {{0, 0}, {100, 100}}, kWhite, Sprite(green));
  host.Step();
  EXPECT_EQ(host.PrepareFrame().triangles, 4);
  ExpectScreen({{"in front", {50, 50}, kGreen}});
  EXPECT_EQ(host.PrepareFrame().triangles, 2);
  ExpectScreen({{"still in front", {50, 50}, kGreen}, {"beside", {150, 50}, kBlack}});
}

TEST_F(RenderTest, TheBackgroundShowsAgainWhereAPictureThatHidItLeaves) {
  View::SetBackground(kBlue);
  Texture green(16, 16);
  green.Edit().Fill(kGreen);
  Image& cover = AddImage(*overlay, {{0, 0}, Screen::Size()}, kWhite, Sprite(green));
  host.Step();
  host.PrepareFrame();
  ExpectScreen({{"covered", {5, 5}, kGreen}});
  cover.GetNode().SetSize(Screen::Size() / 2.f);
  ExpectScreen({{"left", {5, 5}, kBlue}, {"still covered", Screen::Size() / 2.f, kGreen}});
}

TEST_F(RenderTest, APictureHiddenUnderACurtainGoesUpInTheFramesAfter) {
  const auto show = [&](bool paintAhead = false) {
    host.Step();
    return host.ShowInWindow(paintAhead);
  };
  Image& curtain = AddImage(*overlay, Screen::Bounds(), kBlack);
  // Once its texture has gone up, the curtain is known to hide all that lies behind it.
  ASSERT_EQ(show(), 0);

  Texture green(16, 16);
  green.Edit().Fill(kGreen);
  AddImage(*overlay, {{0, 0}, {100, 100}}, kWhite, Sprite(green));
  curtain.GetNode().MakeLastSibling();
  EXPECT_EQ(show(), 1) << "a frame that draws nothing from its page";
  EXPECT_EQ(host.ShowInWindow(true), 0) << "in the time that the next frame paints ahead";

  Texture blue(16, 16);
  blue.Edit().Fill(kBlue);
  AddImage(*overlay, {{100, 0}, {200, 100}}, kWhite, Sprite(blue));
  curtain.GetNode().SetActive(false);
  EXPECT_EQ(show(), 0) << "a frame that draws it";
  ExpectScreen({{"hidden before", {50, 50}, kGreen}, {"new", {150, 50}, kBlue}});
}

TEST_F(RenderTest, APictureWithAClearMiddleLooksTheSameDrawnAroundIt) {
  AddImage(*overlay, {{0, 0}, Screen::Size()}, kRed);
  // Off the middle of the screen, and reaching further past one side than the other, so that a
  // copy drawn from in the wrong place or upside down shows.
  AddImage(*overlay, {{-300, -40}, Screen::Size() + Vec2(20, 500)}, kBlue,
           Sprite(Texture(Vignette())));
  host.Step();
  EXPECT_EQ(host.PrepareFrame().drawCalls, 1);
  const Pixels first = host.Screenshot();
  EXPECT_GT(host.PrepareFrame().drawCalls, 1);
  const Pixels second = host.Screenshot();
  EXPECT_TRUE(std::ranges::equal(first.Bytes(), second.Bytes()));
  ExpectScreen({{"middle", Screen::Size() / 2.f, kRed}, {"corner", {5, 5}, kBlue}});
}

TEST_F(RenderTest, APictureDrawnFromACopyOfItselfChangesWithItsTexture) {
  Texture texture(Vignette(5));
  AddImage(*overlay, {{0, 0}, Screen::Size()}, kRed);
  AddImage(*overlay, Screen::Bounds(), kBlue.WithAlpha(0.4f), Sprite(texture));
  // Drawn whole while its pixels are unknown, then around its middle, from the copy.
  const auto show = [&] {
    host.Step();
    const Pixels whole = host.Screenshot();
    const Pixels copied = host.Screenshot();
    EXPECT_EQ(host.DeviceDrawCalls(), 2) << "the background, and one call around the middle";
    EXPECT_TRUE(std::ranges::equal(whole.Bytes(), copied.Bytes()));
    return copied;
  };
  const Pixels before = show();
  texture.Edit() = Vignette(2);
  const Pixels after = show();
  EXPECT_FALSE(std::ranges::equal(before.Bytes(), after.Bytes())) << "the copy went with it";
}

TEST_F(RenderTest, TintsOnlyTheTintedPicturesOfACallThatDrawsALargeUntintedOneBetween) {
  Texture grey(16, 16);
  grey.Edit().Fill(Color(0.5f, 0.5f, 0.5f, 1));
  const Vec2 size = Screen::Size();
  AddImage(*overlay, {{0, 0}, {100, 100}}, kRed, Sprite(grey));
  AddImage(*overlay, {{0, size.y / 4}, size}, kWhite, Sprite(grey));
  AddImage(*overlay, {{100, size.y / 2}, {200, size.y / 2 + 100}}, kBlue, Sprite(grey));
  host.Step();
  ASSERT_EQ(host.PrepareFrame().drawCalls, 1);
  ExpectScreen({{"tinted before", {50, 50}, Color(0.5f, 0, 0, 1)},
                {"untinted", {50, size.y / 2 + 50}, Color(0.5f, 0.5f, 0.5f, 1)},
                {"tinted over it", {150, size.y / 2 + 50}, Color(0, 0, 0.5f, 1)}});
  // The bench counts what the device hands to the driver.
  EXPECT_EQ(host.DeviceDrawCalls(), 3);
}

}  // namespace
}  // namespace engine
