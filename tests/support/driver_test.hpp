#pragma once

#include "support/driver.hpp"
#include "support/scene_test.hpp"
#include "support/ui_scene.hpp"

namespace engine {

/// A test that builds a scene of its own with `Start` and plays it. It fails on any error logged
/// that it did not expect.
class DriverTest : public SceneTest, public Driver {};

/// The same with a run under way, for tests that add their few nodes to `canvas` as they go.
class CanvasTest : public DriverTest {
 protected:
  CanvasTest() {
    Start([this](Node&) { canvas = AddTestCanvas(); });
  }

  Ref<Node> canvas;
};

}  // namespace engine
