#pragma once

#include "support/driver.hpp"
#include "support/scene_test.hpp"

namespace engine {

/// A test that builds a scene of its own with `Start` and plays it. It fails on any error logged
/// that it did not expect.
class DriverTest : public SceneTest, public Driver {};

}  // namespace engine
