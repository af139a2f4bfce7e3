#pragma once

#include <gtest/gtest.h>

#include "engine/host/test_host.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/scene.hpp"
#include "support/scene_test.hpp"

namespace engine {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

/// A running, empty scene with an overlay canvas, and a way to look at the result.
class RenderTest : public SceneTest {
 protected:
  RenderTest() {
    host.Start();
    overlay = Canvas::Create(Scene::Root(), "overlay", CanvasMode::Overlay);
  }

  /// An image over `rect` of the screen.
  static Image& AddImage(Node& parent, Rect rect, Color color = kWhite, const Sprite& sprite = {}) {
    return parent.AddChild()
        .SetSize(rect.Size())
        .SetWorldPosition(rect.Centre())
        .Add<Image>(sprite, color);
  }

  /// White at an opacity that falls, by `steepness`, towards a clear middle: a picture that the
  /// device draws from a copy of itself.
  static Pixels Vignette(float steepness = 5) {
    Pixels pixels(64, 64);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const float edge = glm::length(Vec2(x, y) + 0.5f - 32.f) / 32;
        pixels.Set(x, y, kWhite.WithAlpha(Clamp01((edge - 0.8f) * steepness)));
      }
    }
    return pixels;
  }

  struct Probe {
    const char* what;
    Vec2 screenPoint;
    Color color;
  };

  /// Runs a frame and checks the colour of the screen at each probe.
  void ExpectScreen(std::initializer_list<Probe> probes) {
    host.Step();
    const Pixels screen = host.Screenshot();
    for (const auto& [what, point, color] : probes) {
      const Color seen = screen.Get(FloorToInt(point.x), FloorToInt(point.y));
      const Color error = seen - color;
      EXPECT_LT(std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}), 0.03f)
          << what << ": " << seen.ToHex() << " instead of " << color.ToHex();
    }
  }

  TestHost host;
  Ref<Node> overlay;
};

}  // namespace engine
