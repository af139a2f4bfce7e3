/*
 * Compares the game's paced frames with those of a bare window while the player digs, and frames
 * on a dug and lit ground with those on a fresh one. Both figures are ratios of medians over
 * several rounds. ShowRound takes the frames, prints where their time went and throws if some were
 * not drawn, so such a round never reaches a figure. The scenarios' largest number of draw calls
 * is reported last.
 */
#include <ctime>

#include "bench.hpp"
#include "ground/grid/ground_manager.hpp"
#include "program.hpp"
#include "support/game/equip_samples.hpp"

namespace game {
namespace {

constexpr int kFrameRounds = 5;
constexpr int kGroundRounds = 3;
constexpr int kFramesARound = 120;
constexpr Cell kStandingCell{0, -62};

// CPU time of all the process's threads together, so over a span it can exceed the time on the
// clock.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Where a round's middle frame went, each part its own median, for the error output.
void PrintParts(std::string_view what, const std::vector<Bench::Frame>& frames, double processCpuMs,
                long drawn) {
  // Each part is sorted by itself, so the printed parts may come from different frames and need
  // not add up to the frame's median.
  const auto median = [&](double (*part)(const Bench::Frame&)) {
    std::vector<double> values;
    for (const Bench::Frame& frame : frames) values.push_back(part(frame));
    return Bench::Median(values);
  };
  fmt::print(
      stderr,
      "  {}, ms: frame {:.2f}, update {:.2f}, painting {:.2f}, uploads {:.2f}, draw {:.2f}, "
      "present {:.2f}, painting ahead {:.2f}, main thread's CPU {:.2f}, all threads' CPU {:.2f}; "
      "{} of {} frames drawn\n",
      what, median([](const Bench::Frame& f) { return f.ms; }),
      median([](const Bench::Frame& f) { return f.updateMs; }),
      median([](const Bench::Frame& f) { return f.spent.paint; }),
      median([](const Bench::Frame& f) { return f.spent.uploads; }),
      median([](const Bench::Frame& f) { return f.spent.draw; }),
      median([](const Bench::Frame& f) { return f.spent.present; }),
      median([](const Bench::Frame& f) { return f.paintAheadMs; }),
      median([](const Bench::Frame& f) { return f.cpuMs; }), processCpuMs, drawn, frames.size());
}

/// A round of paced frames, whose parts it names. Every one of them must have been drawn and
/// presented: one that repeats the last is only painted, and would time less than a frame.
std::vector<Bench::Frame> ShowRound(Bench& bench, std::string_view what) {
  const double cpuBefore = ProcessCpuMs();
  std::vector<Bench::Frame> frames = bench.ShowFrames(kFramesARound, true);
  const long drawn = std::ranges::count_if(frames, &Bench::Frame::drawn);
  // The process's CPU time is a mean over the round, unlike the medians beside it. Printing comes
  // before the check, so that a rejected round still shows its parts.
  PrintParts(what, frames, (ProcessCpuMs() - cpuBefore) / kFramesARound, drawn);
  if (drawn < std::ssize(frames)) {
    throw std::runtime_error(fmt::format("{}: {} of the {} frames timed were painted only", what,
                                         std::ssize(frames) - drawn, frames.size()));
  }
  return frames;
}

/// The bare window's middle frame of a run.
double BareFrameMs(const std::string& folder) {
  // Runs as a program of its own, for as many frames as a round of the game has.
  Program bare({ProgramPath("bare_window"), std::to_string(kFramesARound)}, folder,
               folder + "/bare_window.log");
  return std::stod(bare.Await("frame_ms"));
}

/// The middle frame while the player stands still on a cell of a ground.
double StandingFrameMs(const std::string& save, const Action& editSaves) {
  // An empty save path means a fresh ground past the tutorials. Otherwise the save is put in place
  // before the game starts, and the edits are handed to that start.
  Bench bench;
  if (save.empty()) {
    bench.StartPastTutorials(editSaves);
  } else {
    bench.UseSave(save);
    bench.StartGame(editSaves);
  }
  bench.WarpTo(kStandingCell);
  if (!save.empty()) {
    GroundManager& ground = GroundManager::Entity();
    for (int layer = 0; layer < GroundManager::LOADGROUND_LAYERCOUNT; ++layer)
      ground.CreateGroundEntity(layer);
  }
  bench.Wait(1);
  // A quarter of a round, 30 frames, is shown and left out of the median.
  bench.ShowFrames(kFramesARound / 4, true);
  return Bench::MedianMs(ShowRound(
      bench, save.empty() ? "standing on a fresh ground" : "standing on the dug and lit ground"));
}

}  // namespace

void ReportFrames() {
  // Taken before the bench below exists, as the first call opens benches of its own to play the
  // fixtures.
  const Fixtures& fixtures = GetFixtures();
  std::vector<double> bare, ours;
  {
    Bench bench;
    bench.StartPastTutorials(
        [] { EquipGimlo(400, 1, {Enchant("DigSpeedUp", 3), Enchant("CriticalChanceUp", 3)}); });
    bench.Wait(1);
    bench.WalkToColumn(-8);
    for (int round = 0; round < kFrameRounds; ++round) {
      // The bare window is timed just before each round of digging, so that a change in the
      // machine's load over the run touches both medians.
      bare.push_back(BareFrameMs(fixtures.folder));
      // Down, and across what has been dug so far.
      bench.Press(round % 2 == 0 ? "arrows/down" : "arrows/right");
      ours.push_back(Bench::MedianMs(ShowRound(bench, "digging")));
      bench.Release();
      bench.DismissNotices();
    }
  }
  fmt::print(stderr, "Frames while digging: bare window {:.2f} ms, ours {:.2f} ms\n",
             Bench::Median(bare), Bench::Median(ours));
  // Bare 16 ms and ours 20 ms would give 1.25; lower is better.
  Bench::Report("frame_ratio", Bench::Median(ours) / Bench::Median(bare));

  std::vector<double> fresh, full;
  // Fresh and dug grounds take turns for the same reason, each in a new bench.
  for (int round = 0; round < kGroundRounds; ++round) {
    fresh.push_back(StandingFrameMs({}, {}));
    full.push_back(StandingFrameMs(fixtures.dug, DigAndLightEverything));
  }
  fmt::print(stderr, "Frames standing: fresh ground {:.2f} ms, dug and explored {:.2f} ms\n",
             Bench::Median(fresh), Bench::Median(full));
  // Measured against the fresh ground and not the bare window: 1 means that digging and lighting
  // the ground adds nothing to a frame.
  Bench::Report("full_ground_frame_ratio", Bench::Median(full) / Bench::Median(fresh));
  Bench::Report("draw_calls_max", Bench::MostDrawCalls());
}

}  // namespace game
