#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/base/log.hpp"

namespace engine {

/// A test with a run of its own and no host. It fails on any error logged that it did not expect.
class SceneTest : public testing::Test {
 protected:
  SceneTest();
  ~SceneTest() override;

  /// Runs frames of a sixtieth of a second.
  static void Frames(int count);
  static void Advance(float seconds);

  /// Checks that an entry holding `text` was logged, and forgives all such entries.
  void ExpectLogged(std::string_view text);
  /// Forgives the entries holding `text`, and tells whether there were any.
  bool Forgive(std::string_view text);

 private:
  std::vector<LogEntry> logged_;
};

}  // namespace engine
