#include <filesystem>
#include <thread>

#include "bench.hpp"
#include "program.hpp"

namespace game {
namespace {

/// One launch takes a quarter longer than the next on a shared machine, the bare window's as much
/// as the game's: so many rounds keep the spread of the medians, and of their ratio, well inside
/// the limits that they are held to.
constexpr int kLaunchRounds = 15;
constexpr int kStillRounds = 3;
/// Resident memory settles within a few megabytes of the same on every launch.
constexpr int kMemoryRounds = 3;
/// After the first frame, or the click that opens a screen: for its animations to end.
constexpr auto kSettle = std::chrono::milliseconds(2500);
constexpr auto kStillSpan = std::chrono::seconds(3);
/// A screen on which nothing moves, under the street's button of the same name.
constexpr const char* kStillScreen = "board/settings";

struct Launch {
  double ms;
  double residentMib;
};

/// A new home for a program's data folder, holding a copy of `save` when one is given.
std::string MakeHome(const std::string& name, const std::string& save = {}) {
  const std::string home = GetFixtures().folder + "/homes/" + name;
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home + "/claydelver");
  if (!save.empty()) {
    std::filesystem::copy(save, home + "/claydelver", std::filesystem::copy_options::recursive);
  }
  return home;
}

std::string LogPath(const std::string& name) { return GetFixtures().folder + "/" + name + ".log"; }

Launch LaunchUntilFirstFrame(const std::string& program, const std::string& home) {
  Program running({ProgramPath(program)}, home, LogPath(program));
  const std::string resident = running.Await("first_frame");
  return {running.Age(), std::stod(resident) / 1024};
}

/// Resident memory once the first screen has settled: its card has opened, and what the program
/// paints ahead has gone up.
double SettledMib(const std::string& program, const std::string& home) {
  Program running({ProgramPath(program)}, home, LogPath(program));
  running.Await("first_frame");
  std::this_thread::sleep_for(kSettle);
  if (!running.Running()) throw std::runtime_error(program + " ended while its memory settled");
  return running.ResidentMib();
}

/// CPU milliseconds a second while the program shows a screen that it has settled on: the one
/// that a click on the button at `arguments[1]` opens, if that is given.
double StillCpu(std::vector<std::string> arguments, const std::string& home) {
  const std::string name = arguments.front();
  arguments.front() = ProgramPath(name);
  Program running(arguments, home, LogPath(name));
  running.Await("first_frame");
  if (arguments.size() > 1) running.Await("pressed");
  std::this_thread::sleep_for(kSettle);
  const double before = running.CpuMs();
  std::this_thread::sleep_for(kStillSpan);
  const double cpuMs = running.CpuMs() - before;
  if (!running.Running()) throw std::runtime_error(name + " ended while its CPU was measured");
  return cpuMs / std::chrono::duration<double>(kStillSpan).count();
}

}  // namespace

void ReportStarts() {
  const Fixtures& fixtures = GetFixtures();
  // Once each unmeasured, so that the programs and libraries are in the disk cache.
  LaunchUntilFirstFrame("bare_window", MakeHome("bare"));
  LaunchUntilFirstFrame("bench_game", MakeHome("fresh"));

  std::vector<double> bare, fresh, full, bareMemory, freshMemory;
  for (int round = 0; round < kLaunchRounds; ++round) {
    const Launch yardstick = LaunchUntilFirstFrame("bare_window", MakeHome("bare"));
    bare.push_back(yardstick.ms);
    bareMemory.push_back(yardstick.residentMib);
    const Launch first = LaunchUntilFirstFrame("bench_game", MakeHome("fresh"));
    fresh.push_back(first.ms);
    freshMemory.push_back(first.residentMib);
    full.push_back(LaunchUntilFirstFrame("bench_game", MakeHome("full", fixtures.full)).ms);
  }
  std::vector<double> bareSettled, freshSettled;
  for (int round = 0; round < kMemoryRounds; ++round) {
    bareSettled.push_back(SettledMib("bare_window", MakeHome("bare")));
    freshSettled.push_back(SettledMib("bench_game", MakeHome("fresh")));
  }
  fmt::print(stderr,
             "Start: bare window {:.0f} ms, {:.0f} MiB at its first frame and {:.0f} MiB settled; "
             "fresh {:.0f} ms, {:.0f} MiB and {:.0f} MiB; full save {:.0f} ms\n",
             Bench::Median(bare), Bench::Median(bareMemory), Bench::Median(bareSettled),
             Bench::Median(fresh), Bench::Median(freshMemory), Bench::Median(freshSettled),
             Bench::Median(full));
  Bench::Report("start_ratio", Bench::Median(fresh) / Bench::Median(bare));
  Bench::Report("start_full_save_ratio", Bench::Median(full) / Bench::Median(bare));
  Bench::Report("memory_ratio", Bench::Median(freshSettled) / Bench::Median(bareSettled));
}

void ReportStillScreen() {
  const Fixtures& fixtures = GetFixtures();
  std::vector<double> bare, ours;
  for (int round = 0; round < kStillRounds; ++round) {
    bare.push_back(StillCpu({"bare_window"}, MakeHome("bare")));
    ours.push_back(StillCpu({"bench_game", kStillScreen}, MakeHome("still", fixtures.dug)));
  }
  fmt::print(stderr, "Still screen: bare window {:.0f} ms a second, ours {:.0f}\n",
             Bench::Median(bare), Bench::Median(ours));
  Bench::Report("still_screen_cpu_ratio", Bench::Median(ours) / Bench::Median(bare));
}

}  // namespace game
