/*
 * Plays a scene frame by frame, with process-wide state such as the data folder, the screen size
 * and the random seed set before the scene is built. Frames are painted into one batch, which the
 * counting in `PrepareFrame` and the graphics device share. That device, with SDL and a hidden
 * window, is made when a picture or a fact about it is first asked for, so a run that needs
 * neither opens no display.
 */
#include "engine/host/test_host.hpp"

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <filesystem>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/frame.hpp"
#include "engine/host/graphics_device.hpp"
#include "engine/render/backend/batch.hpp"
#include "engine/render/backend/scene_painter.hpp"
#include "engine/render/paint_ahead.hpp"
#include "engine/render/redraw.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/creation.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/desktop.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/files.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/worker.hpp"

namespace engine {
namespace {

/// More than a frame ever needs.
constexpr int kMostPages = 8;

std::string MakeDataFolder(const std::string& given) {
  if (!given.empty()) {
    std::filesystem::create_directories(given);
    return std::filesystem::absolute(given);
  }
  // `mkdtemp` writes the name it chose over the six X's, so `path` then holds the real folder.
  std::string path = std::filesystem::temp_directory_path() / "claydelver-XXXXXX";
  if (!mkdtemp(path.data())) throw FileError("The folder " + path + " cannot be made");
  return path;
}

}  // namespace

void PinLoadedLibraries() {
  std::vector<std::string> names;
  // The names are copied first, so that no library is opened while the loader's list is being
  // walked.
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
      },
      &names);
  for (const std::string& name : names)
    dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

struct TestHost::Display {
  GraphicsDevice& Device() {
    if (device) return *device;
    // Must precede `video`, since SDL picks its driver as it starts; the override priority also
    // beats an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    video.emplace();
    window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    sdl::Require(window != nullptr, "The off-screen window cannot be made");
    device.emplace(*window, batch);
    // Only now has making the device loaded the driver's libraries.
    PinLoadedLibraries();
    return *device;
  }

  // Destroyed from the last to the first: the device goes before the window and batch that it
  // refers to, and the window before SDL shuts down.
  Batch batch;
  std::optional<sdl::Video> video;
  sdl::Owned<SDL_Window> window;
  std::optional<GraphicsDevice> device;
};

TestHost::TestHost() : TestHost(Options{}) {}

TestHost::TestHost(Options options)
    : options_(std::move(options)),
      dataPath_(MakeDataFolder(options_.dataFolder)),
      display_(std::make_unique<Display>()) {
  Worker::SetStepped(true);
  DataFolder::Set(dataPath_);
}

TestHost::~TestHost() {
  Kill();
  DataFolder::Clear();
  Worker::SetStepped(false);
  if (!options_.dataFolder.empty()) return;
  // With an error code the removal does not throw, which would end the process from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dataPath_, ignored);
}

void TestHost::Start(SceneBuilder buildScene) {
  if (running_) throw std::logic_error("The test host is already running");
  running_ = true;
  buildScene_ = std::move(buildScene);
  Random::Seed(options_.seed);
  Desktop::Current().language = options_.systemLanguage;
  Screen::Resize(options_.screenHeight, options_.topInset);
  Screen::SetCapturer([this] { return Screenshot(); });
  if (buildScene_) Instantiate(buildScene_, Scene::Root());
}

void TestHost::Quit() {
  SetPaused(true);
  Kill();
}

void TestHost::Kill() {
  running_ = false;
  Scene::Shutdown();
}

void TestHost::Restart() {
  // `Start` takes its builder by value, so it gets a copy and may move that back into
  // `buildScene_`.
  Quit();
  Start(buildScene_);
}

void TestHost::Step(int frames) {
  const std::function<void()> draw = [this] {
    if (checkRedraws_) {
      // A frame that asked but looks the same still counts as asked; only a change without a
      // request is an error.
      const bool asked = Redraw::Take();
      framesAskedToDraw_ += asked;
      if (PrepareFrame().changed && !asked)
        Log::Error(fmt::format("Frame {} changed without asking to be drawn", Clock::Frame()));
    }
    if (drawFrames_) drawFrames_();
  };
  for (int i = 0; i < frames; ++i)
    RunFrame(FrameSeconds(), checkRedraws_ || drawFrames_ ? draw : nullptr);
}

void TestHost::CheckRedraws() {
  checkRedraws_ = true;
  // Keeps the present picture to compare the next frame with, and drops requests made before now.
  PrepareFrame();
  Redraw::Take();
}

void TestHost::Advance(float seconds) {
  // Half a frame of slack rounds to the nearest whole frame: at 60 frames a second, 0.02 s runs
  // one frame, 0.03 s two and 0.005 s none.
  const double end = Clock::RealNow() + seconds;
  while (Clock::RealNow() + FrameSeconds() / 2 < end) Step();
}

float TestHost::FrameSeconds() const { return 1.f / Clock::TargetFrameRate(); }

void TestHost::SetPaused(bool paused) { SetApplicationPaused(paused); }

void TestHost::Resize(float screenHeight) {
  options_.screenHeight = screenHeight;
  Screen::Resize(screenHeight, options_.topInset);
}

Pixels TestHost::Screenshot(float scale) { return display_->Device().Capture(scale); }

void TestHost::SaveScreenshot(const std::string& path, float scale) {
  // Made absolute first, as a bare file name has no parent folder to create.
  Files::CreateFolder(std::filesystem::absolute(path).parent_path());
  Files::Replace(std::filesystem::absolute(path), Screenshot(scale).EncodePng());
}

TestHost::FrameCost TestHost::PrepareFrame() {
  Batch& batch = display_->batch;
  const int pending = batch.GetAtlas().PendingUploads();
  ScenePainter::Paint(batch, 1);
  // Asked before `Keep`, which makes this frame the one that the next is compared with.
  const bool changed = !batch.RepeatsKept();
  batch.Keep();
  return {static_cast<int>(batch.Calls().size()), static_cast<int>(batch.Indices().size() / 3),
          changed, batch.GetAtlas().PendingUploads() - pending};
}

int TestHost::PaintAhead() {
  Batch& batch = display_->batch;
  const int pending = batch.GetAtlas().PendingUploads();
  const std::vector<int> wholePages(kMostPages, Atlas::kPageSide);
  batch.SetPaintingAhead(true, wholePages);
  // Runs until nothing is left to paint, without the time budget that the device keeps to.
  for (bool more = true; more;) more = PaintAhead::PaintNext(batch);
  batch.SetPaintingAhead(false);
  return batch.GetAtlas().PendingUploads() - pending;
}

std::string TestHost::DeviceName() { return display_->Device().Name(); }

int TestHost::DeviceDrawCalls() { return display_->Device().LastDrawCalls(); }

std::vector<int> TestHost::DevicePageRows() { return display_->Device().PageRows(); }

bool TestHost::DeviceGrowsPagesAhead() { return display_->Device().GrowsPagesAhead(); }

bool TestHost::DeviceHoldsPageMaker() { return display_->Device().HoldsPageMaker(); }

int TestHost::ShowInWindow(bool paintAhead) {
  GraphicsDevice& device = display_->Device();
  // At a pixel a unit, as a window of the screen's size would, though little of it is seen.
  device.Present({0, 0, RoundToInt(Screen::Width()), RoundToInt(Screen::Height())});
  if (paintAhead) device.PaintAhead();
  // Counted last, since painting ahead may upload some of what `Present` left waiting.
  return device.WaitingUploads();
}

}  // namespace engine
