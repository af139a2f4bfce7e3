#include "engine/render/backend/batch.hpp"

#include <set>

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
    const Atlas::Look look = Atlas::Look::Of(bytes);
    EXPECT_EQ(look.opaque, opaque);
    EXPECT_EQ(look.white, white);
  }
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

}  // namespace
}  // namespace engine
