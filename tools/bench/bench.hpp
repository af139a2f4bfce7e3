#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/graphics_device.hpp"
#include "engine/host/window_fit.hpp"
#include "engine/render/backend/batch.hpp"
#include "support/game/game_driver.hpp"

namespace game {

/// The game's window, renderer and drawing, in which the bench shows the frames that it times.
class BenchWindow {
 public:
  BenchWindow();

  float ScreenHeight() const { return fit_.screenHeight; }
  /// Paints the scene, uploads what it needs and presents it, and paints ahead, as the window host
  /// does. Returns whether it drew and presented the frame: one that looks exactly as the last is
  /// not sent to the screen again.
  bool Present();
  const GraphicsDevice::Spent& LastSpent() const { return device_->LastSpent(); }
  /// Milliseconds that the last `Present` painted ahead.
  double LastPaintAheadMs() const { return paintAheadMs_; }
  /// The window's own events; the game's fingers are scripted.
  void DropEvents();
  int DrawCalls() const { return device_->LastDrawCalls(); }

 private:
  std::optional<sdl::Video> video_;
  sdl::Owned<SDL_Window> window_;
  Batch batch_;
  std::optional<GraphicsDevice> device_;
  WindowFit fit_{Cell(1, 1)};
  bool shownOnce_ = false;
  double paintAheadMs_ = 0;
};

/// Holds the window before the driver's host exists, so that the host can take its shape.
struct WindowMember {
  BenchWindow window;
};

/// The driver that the bench plays with, on the test host's clock and fingers, with every frame
/// that it times shown in a real window.
class Bench : private WindowMember, public GameDriver {
 public:
  Bench();

  /// Prints a figure as `name value`.
  static void Report(std::string_view name, double value);
  /// Milliseconds of wall time.
  static double Time(const Action& work);
  static double Median(std::vector<double> values);
  /// Of so many measurements, each of which is given its number.
  static double Median(int runs, const std::function<double(int run)>& measure);

  struct Frame {
    double ms;
    /// Less the painting, the uploads and the present.
    double updateMs;
    /// Of the main thread's CPU: far less than `ms` when the machine's load took the CPU away.
    double cpuMs;
    GraphicsDevice::Spent spent;
    double paintAheadMs;
    /// Whether it was drawn and presented, and not only painted.
    bool drawn;
  };
  /// Runs one frame of the game and shows it.
  Frame ShowFrame();
  /// So many frames; paced ones keep to 60 a second, as the window host does.
  std::vector<Frame> ShowFrames(int count, bool paced);
  static double MedianMs(const std::vector<Frame>& frames);
  /// From now on every frame that the driver runs is shown in the window too, as in the game, and
  /// not only those that the bench times.
  void ShowEveryFrame();
  /// From the start of `act` to the end of the first frame after which `shows` holds that was
  /// drawn and presented, each frame shown in the window and painting ahead after it.
  struct Revealed {
    double ms = 0;
    int frames = 0;
    /// Of all those frames.
    GraphicsDevice::Spent spent;
    double paintAheadMs = 0;
  };
  /// The frames that follow `act` while it waits count too; the time that `shows` takes does
  /// not. Throws when no frame of the second after `act` shows it.
  Revealed TimeUntilShown(const Action& act, const std::function<bool()>& shows);

  /// Puts the files of a data folder in place, before a start.
  void UseSave(const std::string& folder);
  /// Copies the data folder's files out, after a quit.
  void KeepSave(const std::string& folder);

  /// The most that any shown frame has taken.
  static int MostDrawCalls() { return mostDrawCalls_; }

 private:
  static inline int mostDrawCalls_ = 0;
  bool showingEveryFrame_ = false;
};

/// The saves that the figures start from, made by playing at their first use.
struct Fixtures {
  /// The bench's own temporary folder.
  std::string folder;
  /// A ground dug by holding the arrows, row after row, and banked with a quit.
  std::string dug;
  /// That, with as many gimlo cases as the bag takes.
  std::string full;
  /// Cells that the player dug out, row by row.
  std::vector<Cell> dugCells;
};
const Fixtures& GetFixtures();
/// Removes the folder.
void DropFixtures();

/// Digs every third cell of both grounds and lights them all, as after a long game.
void DigAndLightEverything();

/// The programs built beside the bench.
std::string ProgramPath(std::string_view name);

// The groups of figures, in the order that they are printed.
void ReportStarts();
void ReportStillScreen();
void ReportDugGround();
void ReportFrames();
void ReportGeneration();
void ReportAutoSave();
void ReportList();

}  // namespace game
