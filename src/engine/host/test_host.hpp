#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/host/application.hpp"
#include "engine/render/pixels.hpp"

namespace engine {

/// Keeps every library loaded now until the process ends: a graphics driver that has been
/// unloaded looks to the leak checker as if it had leaked.
void PinLoadedLibraries();

/// Runs a scene on a virtual clock, with a temporary data folder and no devices. Nothing is drawn
/// until a picture is asked for. Fingers and keys go through `InputFeed`. One may exist at a time.
class TestHost {
 public:
  struct Options {
    float screenHeight = 1920;
    /// What a notch hides at the top of the screen.
    float topInset = 0;
    uint64_t seed = 1;
    std::string systemLanguage = "en";
    /// A folder to play on, made if missing and kept. Empty: a temporary one.
    std::string dataFolder;
  };

  /// Makes the data folder, so that files can be put in place before `Start`.
  TestHost();
  explicit TestHost(Options options);
  /// Ends the run, as `Kill` does, and removes the data folder if it is a temporary one.
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  /// Begins a run: builds the scene, if given a builder, and makes its creation calls. No frame
  /// has run when it returns.
  void Start(SceneBuilder buildScene = {});
  /// Closes the game as a player would: it goes to the background, its files get written, and all
  /// of the run's state is dropped. The data folder stays.
  void Quit();
  /// Ends the run without going to the background first.
  void Kill();
  /// `Quit`, then `Start` with the same builder.
  void Restart();
  bool IsRunning() const { return running_; }

  /// Runs frames of `FrameSeconds` each.
  void Step(int frames = 1);
  /// From now on each frame that `Step` runs ends with `draw`, where a window would draw it, until
  /// it is called with none.
  void DrawFramesWith(std::function<void()> draw) { drawFrames_ = std::move(draw); }
  /// Runs frames until so much unscaled time has passed.
  void Advance(float seconds);
  /// One over the frame rate that the game has asked for.
  float FrameSeconds() const;

  /// Sends the game to the background, or brings it back.
  void SetPaused(bool paused);
  void Resize(float screenHeight);

  /// The screen as the window would show it, at `scale` pixels to a unit.
  Pixels Screenshot(float scale = 1);
  /// Writes a screenshot as a PNG file, making its folder if need be.
  void SaveScreenshot(const std::string& path, float scale = 1);

  struct FrameCost {
    int drawCalls;
    int triangles;
    /// Whether it differs from the frame prepared before it.
    bool changed;
    /// Textures that it put into the pages, or changed, which a window would upload.
    int uploads;
  };
  /// Does the game's share of drawing a frame, up to the hand-over to the device, which it skips.
  FrameCost PrepareFrame();
  /// Paints ahead all that the game has asked for (`PaintAhead`), as a window does a little at a
  /// time once its first frame is shown, with the scale of the frame last prepared and pages that
  /// may grow. Returns the textures that it put into the pages.
  int PaintAhead();
  /// From now on every frame is prepared as the window would draw it, and one that changes without
  /// having asked for a redraw is logged as an error: a window would have kept showing the last.
  void CheckRedraws();
  /// Since `CheckRedraws`, how many frames asked to be drawn.
  int FramesAskedToDraw() const { return framesAskedToDraw_; }
  /// The name of the graphics back end that takes the screenshots.
  std::string DeviceName();
  /// The draw calls that the device made for the last screenshot.
  int DeviceDrawCalls();
  /// The rows that the device holds of each page.
  std::vector<int> DevicePageRows();
  /// Whether the device's driver lets pages be made ahead of need.
  bool DeviceGrowsPagesAhead();
  /// Whether the device runs a thread that makes pages ahead.
  bool DeviceHoldsPageMaker();
  /// Shows the frame last run in the off-screen window as a window does, at a pixel a unit,
  /// uploads and all, and
  /// with `paintAhead` paints ahead after it for the time that a window gives that. Returns the
  /// uploads that are left waiting for a frame that draws from their pages.
  int ShowInWindow(bool paintAhead = false);

  const std::string& DataPath() const { return dataPath_; }

 private:
  struct Display;

  Options options_;
  std::string dataPath_;
  SceneBuilder buildScene_;
  std::unique_ptr<Display> display_;
  bool running_ = false;
  bool checkRedraws_ = false;
  std::function<void()> drawFrames_;
  int framesAskedToDraw_ = 0;
};

}  // namespace engine
