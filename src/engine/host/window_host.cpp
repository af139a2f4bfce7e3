#include "engine/host/window_host.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <random>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/audio.hpp"
#include "engine/base/random.hpp"
#include "engine/frame.hpp"
#include "engine/host/graphics_device.hpp"
#include "engine/host/sound_output.hpp"
#include "engine/host/window_fit.hpp"
#include "engine/host/window_input.hpp"
#include "engine/host/window_setup.hpp"
#include "engine/render/backend/batch.hpp"
#include "engine/render/backend/scene_painter.hpp"
#include "engine/render/redraw.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/creation.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/desktop.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/folder_lock.hpp"
#include "engine/time/clock.hpp"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;

/// A screen that asks for no redraw is still painted this often, and shown if it differs after
/// all, so that a change that forgot to ask shows a moment late rather than never.
constexpr int kFramesBetweenStillChecks = 15;
/// After so many still frames the game runs at most this many frames a second, and wakes at once
/// for input. The game also runs at that rate by choice, so its timing holds.
constexpr int kFramesBeforeIdling = 30;
constexpr int kIdleFrameRate = 30;

void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void SetIcon(SDL_Window& window, const std::string& spriteName) {
  if (!Sprite::Exists(spriteName)) return;
  Pixels pixels = Sprite::Load(spriteName).GetTexture().Read();
  pixels.FlipRows();
  const sdl::Owned<SDL_Surface> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.Bytes().data(), pixels.Width(), pixels.Height(), 32,
                                         4 * pixels.Width(), SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(&window, icon.get());
}

void ChooseDataFolder(const std::string& name) {
  const sdl::Owned<char> path(SDL_GetPrefPath("", name.c_str()));
  sdl::Require(path != nullptr, "The data folder cannot be made");
  DataFolder::Set(path.get());
}

/// A closed terminal ends the game by way of its last save, and a closed pipe does not end it.
void SurviveHangUps() {
  std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
  std::signal(SIGPIPE, SIG_IGN);
}

void DescribeDesktop() {
  Desktop& desktop = Desktop::Current();
  desktop.openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
  desktop.setClipboard = [](const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
  };
  const sdl::Owned<SDL_Locale> locales(SDL_GetPreferredLocales());
  if (locales && locales->language) desktop.language = locales->language;
}

class WindowHost {
 public:
  WindowHost(sdl::Owned<SDL_Window> window, Batch& batch, const WindowOptions& options,
             const std::unique_ptr<SoundOutput>& sound)
      : window_(std::move(window)),
        batch_(batch),
        sound_(sound),
        device_(*window_, batch_),
        input_(*window_),
        iconSprite_(options.iconSprite) {}

  ~WindowHost() {
    Scene::Shutdown();
    Audio::Close();
  }

  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  /// Shows the scene that was built for the window, whose first frame has been updated.
  void Run() {
    FollowWindowSize();
    Screen::SetCapturer([this] { return device_.Capture(1); });
    SDL_ShowWindow(window_.get());

    RestartClock();
    for (bool updated = true; !quitting_; updated = false) {
      RunOneFrame(updated);
      // The desktop can wait for its picture until the first frame is on the screen.
      if (!std::exchange(iconSet_, true)) SetIcon(*window_, iconSprite_);
      HandleEvents();
    }
    SetPaused(true);
  }

 private:
  void RunOneFrame(bool updated) {
    const auto now = WallClock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame_, now);
    FollowWindowSize();
    const auto present = [this] { PresentIfAsked(); };
    updated ? DrawFrame(present) : RunFrame(elapsed.count(), present);
    // Not before the first frame is on the screen, which it would only put off.
    if (shownOnce_) device_.PaintAhead();
    input_.SyncTextEntry(fit_);

    // A late frame is not made up for with a burst of quick ones.
    const bool idle = stillStreak_ >= kFramesBeforeIdling;
    const int rate = std::max(
        idle ? std::min(Clock::TargetFrameRate(), kIdleFrameRate) : Clock::TargetFrameRate(), 1);
    nextFrame_ = std::max(nextFrame_ + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate,
                          WallClock::now());
    if (!idle) return std::this_thread::sleep_until(nextFrame_);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextFrame_ - WallClock::now());
    if (left.count() > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) == 1) {
      // Before it sleeps, the wait marks where the poll in `HandleEvents` is to stop: what woke it
      // lies past that mark and would be handled only a frame later.
      SDL_FlushEvent(SDL_POLLSENTINEL);
      nextFrame_ = WallClock::now();
    }
  }

  /// A still screen is neither painted nor shown again.
  void PresentIfAsked() {
    const bool asked = Redraw::Take();
    ++stillStreak_;
    if (asked) stillStreak_ = 0;
    if (!asked && !windowLost_ && ++framesSincePaint_ < kFramesBetweenStillChecks) return;
    framesSincePaint_ = 0;
    if (device_.Present({fit_.corner.x, fit_.corner.y, fit_.size.x, fit_.size.y},
                        std::exchange(windowLost_, false))) {
      stillStreak_ = 0;
      // What the start held for a while, such as the tables' documents, the files read for them
      // and the pictures just uploaded, lies free in the heap: its pages go back to the system.
      if (!std::exchange(shownOnce_, true)) ReturnFreeMemory();
    }
  }

  /// Does not return while the game is in the background, unless it is to end.
  void HandleEvents() {
    SDL_Event event;
    while (!quitting_ && (paused_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
      if (event.type == SDL_QUIT) quitting_ = true;
      if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_.get()))
        HandleWindowEvent(event.window);
      if (!paused_) input_.Handle(event, fit_);
      // Whatever the input changes asks for itself; this only answers it in the coming frame.
      Redraw::Ask();
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        windowLost_ = true;
        return;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return input_.Cancel();
      case SDL_WINDOWEVENT_MINIMIZED:
        input_.Cancel();
        return SetPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        windowLost_ = true;
        return SetPaused(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return SetPaused(false);
      // SDL tells of quitting only when the last window closes, and the device keeps a hidden
      // one of its own for making pages ahead.
      case SDL_WINDOWEVENT_CLOSE:
        quitting_ = true;
        return;
      default:
        return;
    }
  }

  void SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    if (sound_) sound_->SetPaused(paused);
    SetApplicationPaused(paused);
    RestartClock();
  }

  void RestartClock() { lastFrame_ = nextFrame_ = WallClock::now(); }

  void FollowWindowSize() {
    const SDL_Point size = device_.OutputSize();
    fit_ = WindowFit({size.x, size.y});
    Screen::Resize(fit_.screenHeight);
  }

  sdl::Owned<SDL_Window> window_;
  Batch& batch_;
  const std::unique_ptr<SoundOutput>& sound_;  // Opened after the host: read once it runs.
  GraphicsDevice device_;
  WindowInput input_;
  WindowFit fit_{kSmallestWindow};
  WallClock::time_point lastFrame_;
  WallClock::time_point nextFrame_;
  std::string iconSprite_;
  bool iconSet_ = false;
  bool shownOnce_ = false;
  int framesSincePaint_ = 0;
  /// Frames in a row that neither asked for a redraw nor showed one.
  int stillStreak_ = 0;
  /// Set when the window's pixels may have been lost, so that the next frame is shown whatever.
  bool windowLost_ = true;
  bool paused_ = false;
  bool quitting_ = false;
};

/// Runs `prepare` on a thread of its own, and then builds the scene, while the main thread opens
/// the window and its renderer. Until `Finish`, the main thread may only open devices: the run's
/// state belongs to the preparation.
class Preparation {
 public:
  explicit Preparation(const std::function<void()>& prepare)
      : build_(buildStep_.get_future()), thread_([this, prepare] { Prepare(prepare); }) {}

  /// When the window never came, a scene that was built goes with the preparation.
  ~Preparation() {
    Build({});
    if (thread_.joinable()) thread_.join();
    if (building_ && !finished_) Scene::Shutdown();
  }

  Preparation(const Preparation&) = delete;
  Preparation& operator=(const Preparation&) = delete;

  /// What builds the scene, once the window's size is known; the first call counts.
  void Build(std::function<void()> build) {
    if (!std::exchange(buildGiven_, true)) buildStep_.set_value(std::move(build));
  }

  /// Waits for the preparation and the scene, and throws what they threw. The scene is the
  /// caller's from then on.
  void Finish() {
    Build({});
    if (thread_.joinable()) thread_.join();
    finished_ = true;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  void Prepare(const std::function<void()>& prepare) {
    try {
      if (prepare) prepare();
      const std::function<void()> build = build_.get();
      building_ = static_cast<bool>(build);
      if (build) build();
    } catch (...) {
      failure_ = std::current_exception();
    }
  }

  std::promise<std::function<void()>> buildStep_;
  std::future<std::function<void()>> build_;
  bool buildGiven_ = false;
  bool building_ = false;
  bool finished_ = false;
  std::exception_ptr failure_;
  std::jthread thread_;
};

Cell PixelSize(SDL_Window& window) {
  Cell size;
  SDL_GetWindowSizeInPixels(&window, &size.x, &size.y);
  return size;
}

}  // namespace

int RunInWindow(const WindowOptions& options, const SceneBuilder& buildScene) {
  try {
    ChooseDataFolder(options.dataName);
    const FolderLock onlyGame(DataFolder::Path());
    Random::Seed(std::random_device()());
    DescribeDesktop();
    Batch batch;
    Preparation preparation([&prepare = options.prepare] {
      Audio::Open();
      if (prepare) prepare();
    });
    SetVideoHints();
    // SDL turns SIGTERM and SIGINT into its quit event.
    const sdl::Video video;
    SurviveHangUps();
    sdl::Owned<SDL_Window> window = OpenWindow(options.title);
    // The scene is built for the window's size, its first frame updated and the pictures that
    // frame uploads made ready, while the renderer starts: should the renderer's size differ after
    // all, that frame fits the screen to it.
    preparation.Build([&buildScene, &batch, fit = WindowFit(PixelSize(*window))] {
      Screen::Resize(fit.screenHeight);
      Instantiate(buildScene, Scene::Root());
      UpdateFrame(0);
      ScenePainter::Paint(batch, static_cast<float>(fit.size.x) / Screen::Width());
      batch.GetAtlas().PrepareUploads();
    });
    // SDL is called on this thread, but by the device's page maker: the sound device opens here
    // while the scene is still being built. It outlives the host, which closes the mix.
    std::unique_ptr<SoundOutput> sound;
    WindowHost host(std::move(window), batch, options, sound);
    sound = SoundOutput::Open();
    preparation.Finish();
    host.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, options.title.c_str(), error.what(), nullptr);
    return EXIT_FAILURE;
  }
}

}  // namespace engine
