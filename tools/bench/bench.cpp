/*
 * Runs the game frame by frame in a real window and measures what each frame costs. `ShowFrame`
 * gives the game a draw callback that presents through `BenchWindow`, and from its nested timings
 * splits the frame into updating and drawing. `TimeUntilShown` and `ShowEveryFrame` instead attach
 * a callback to the host, which has room for one, so the former puts the latter's back when it is
 * done. Medians reduce the measurements, and `Report` prints them.
 */
#include "bench.hpp"

#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/frame.hpp"
#include "engine/host/window_setup.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/worker.hpp"

namespace game {
namespace {

constexpr auto kFramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

// Files of the same name are replaced, but others already in `to` stay there.
void CopyFiles(const std::string& from, const std::string& to) {
  std::filesystem::create_directories(to);
  std::filesystem::copy(
      from, to,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// CPU time of the calling thread, which stands still while the thread sleeps or waits.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

// The order matters: the hints come before the video starts, the video before the window, and the
// window before the device that draws in it.
BenchWindow::BenchWindow() {
  SetVideoHints();
  video_.emplace();
  window_ = OpenWindow("Claydelver");
  device_.emplace(*window_, batch_);
  SDL_ShowWindow(window_.get());
  const SDL_Point size = device_->OutputSize();
  fit_ = WindowFit({size.x, size.y});
}

bool BenchWindow::Present() {
  const bool drawn = device_->Present({fit_.corner.x, fit_.corner.y, fit_.size.x, fit_.size.y});
  shownOnce_ |= drawn;
  // Nothing is painted ahead until a first frame has been drawn, and the time is then 0.
  paintAheadMs_ = shownOnce_ ? Bench::Time([&] { device_->PaintAhead(); }) : 0;
  return drawn;
}

void BenchWindow::DropEvents() {
  // Pumping brings the waiting events into the queue, where the flush can drop them. A request to
  // quit is dropped with the rest.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

Bench::Bench() : GameDriver({.screenHeight = window.ScreenHeight()}) {
  // Files are written on a thread of their own, as in the game, and not within a frame.
  Worker::SetStepped(false);
}

void Bench::Report(std::string_view name, double value) {
  // Rounds to three decimals, so 1.23456 is printed as 1.235.
  fmt::print("{} {}\n", name, std::round(value * 1000) / 1000);
  std::fflush(stdout);
}

double Bench::Time(const Action& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Bench::Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // Of an even number of values this is the upper of the middle two: 1, 2, 3 and 4 give 3.
  return values[values.size() / 2];
}

double Bench::Median(int runs, const std::function<double(int)>& measure) {
  std::vector<double> values;
  for (int run = 0; run < runs; ++run) values.push_back(measure(run));
  return Median(values);
}

Bench::Frame Bench::ShowFrame() {
  double drawMs = 0;
  bool drawn = false;
  const double cpuStart = ThreadCpuMs();
  const double ms = Time([&] {
    // The inner timing covers the whole `Present`, painting ahead included, so `ms - drawMs`
    // leaves the update and the dropping of events. If the frame never asks for a drawing,
    // `drawMs` stays 0 and `drawn` false.
    RunFrame(Host().FrameSeconds(), [&] { drawMs = Time([&] { drawn = window.Present(); }); });
    window.DropEvents();
  });
  const double cpuMs = ThreadCpuMs() - cpuStart;
  mostDrawCalls_ = std::max(mostDrawCalls_, window.DrawCalls());
  return {ms, ms - drawMs, cpuMs, window.LastSpent(), window.LastPaintAheadMs(), drawn};
}

std::vector<Bench::Frame> Bench::ShowFrames(int count, bool paced) {
  std::vector<Frame> frames;
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) {
    frames.push_back(ShowFrame());
    if (!paced) continue;
    // A late frame moves the schedule instead of rushing the ones after it. If the first takes 40
    // ms, the next starts at once, and the one after that is due at about 56.7 ms. The sleep lies
    // outside the measured frame.
    next = std::max(next + kFramePeriod, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(next);
  }
  return frames;
}

double Bench::MedianMs(const std::vector<Frame>& frames) {
  std::vector<double> values;
  for (const Frame& frame : frames) values.push_back(frame.ms);
  return Median(values);
}

void Bench::ShowEveryFrame() {
  // Remembered so that `TimeUntilShown` can restore this callback after using its own.
  showingEveryFrame_ = true;
  Host().DrawFramesWith([this] {
    window.Present();
    window.DropEvents();
  });
}

Bench::Revealed Bench::TimeUntilShown(const Action& act, const std::function<bool()>& shows) {
  Revealed shown;
  bool done = false;
  double lookingMs = 0;
  const auto start = std::chrono::steady_clock::now();
  Host().DrawFramesWith([&] {
    const bool drawn = window.Present();
    window.DropEvents();
    // Frames that run after the goal was reached are still shown, but add nothing to the figures.
    if (done) return;
    const double endMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const GraphicsDevice::Spent& spent = window.LastSpent();
    ++shown.frames;
    shown.spent.paint += spent.paint;
    shown.spent.uploads += spent.uploads;
    shown.spent.draw += spent.draw;
    shown.spent.present += spent.present;
    shown.paintAheadMs += window.LastPaintAheadMs();
    // The look-ups of the frames before this one are the bench's time, not the game's.
    shown.ms = endMs - lookingMs;
    // `shows` is asked only about a frame that was really presented, and its own time is taken off
    // the frames that follow.
    lookingMs += Time([&] { done = drawn && shows(); });
  });
  // The callback refers to this function's locals, so it has to be detached on every way out,
  // including an exception from `act` or `shows`.
  struct Undraw {
    Bench& bench;
    ~Undraw() {
      bench.Host().DrawFramesWith(nullptr);
      if (bench.showingEveryFrame_) bench.ShowEveryFrame();
    }
  } undraw{*this};
  act();
  // At 1/60 s a frame this is 60. Rounding keeps a quotient just below 60 from being cut to 59.
  const auto second = static_cast<int>(std::round(1 / Host().FrameSeconds()));
  // `act` may run frames itself and reach the goal, and then no further step is taken.
  for (int frame = 0; !done && frame < second; ++frame) Step();
  if (!done)
    throw std::runtime_error(
        "No frame drawn and presented in the second after it shows what it should");
  return shown;
}

void Bench::UseSave(const std::string& folder) { CopyFiles(folder, Host().DataPath()); }

void Bench::KeepSave(const std::string& folder) { CopyFiles(Host().DataPath(), folder); }

std::string ProgramPath(std::string_view name) {
  // Follows the link to the running program, so the result does not depend on the working
  // directory. This needs Linux's /proc.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace game
