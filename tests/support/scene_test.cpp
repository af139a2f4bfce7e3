/*
 * Gives each test stepped workers and a log sink that stores every entry. Tests run frames by hand
 * and strike out the entries they expect; the destructor reports the failures that are left.
 */
#include "support/scene_test.hpp"

#include "engine/frame.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/worker.hpp"

namespace engine {
namespace {

constexpr float kFrameRate = 60;

}  // namespace

SceneTest::SceneTest() {
  Worker::SetStepped(true);
  Log::SetSink([this](const LogEntry& entry) { logged_.push_back(entry); });
}

SceneTest::~SceneTest() {
  // Shuts down while the sink is still set, so that failures logged on the way out count too.
  Scene::Shutdown();
  Log::SetSink(nullptr);
  for (const LogEntry& entry : logged_) {
    if (entry.IsFailure()) ADD_FAILURE() << "Logged: " << entry.message;
  }
}

void SceneTest::Frames(int count) {
  for (int i = 0; i < count; ++i) RunFrame(1 / kFrameRate);
}

// Rounds to whole frames: 0.1 seconds is 6 frames, and 0.005 is none.
void SceneTest::Advance(float seconds) { Frames(RoundToInt(seconds * kFrameRate)); }

void SceneTest::ExpectLogged(std::string_view text) {
  EXPECT_TRUE(Forgive(text)) << "Not logged: " << text;
}

bool SceneTest::Forgive(std::string_view text) {
  return std::erase_if(logged_, [&](const LogEntry& entry) {
           return entry.message.find(text) != std::string::npos;
         }) > 0;
}

}  // namespace engine
