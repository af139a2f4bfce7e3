/*
 * Measures launches by running this same executable as a child process and timing it until it
 * exits. RunToFirstFrame builds the game scene along with a component that ends the process. The
 * launches are timed twice, the second time with a full save made in between.
 */
#include "app/game_scene.hpp"
#include "bench.hpp"
#include "engine/host/window_host.hpp"
#include "engine/storage/data_folder.hpp"
#include "support/child_process.hpp"

namespace game {
namespace {

constexpr int kLaunches = 5;
constexpr const char* kDataName = "claydelver";

class ExitAfterFirstFrame : public Component {
 public:
  void OnUpdate() override {
    // The first update only sets the flag and the second one exits, so a whole frame lies between
    // them. _Exit skips destructors and exit handlers, which keeps teardown out of the measured
    // time.
    if (std::exchange(shown_, true)) std::_Exit(EXIT_SUCCESS);
  }

 private:
  bool shown_ = false;
};

/// A whole process: loading the program, the window, the renderer and the sound count too.
double TimeLaunch(const std::string& dataHome) {
  return Bench::Time([&] {
    ChildProcess game({"/proc/self/exe", std::string(kFirstFrameArgument)}, dataHome);
    if (game.Wait() != EXIT_SUCCESS) throw std::runtime_error("The game did not start");
  });
}

const BenchScenario kStart("start", [](Bench& bench) {
  const std::string home = bench.Host().DataPath();
  const auto launch = [&](int) { return TimeLaunch(home); };
  Bench::Report("start_ms", Bench::Median(kLaunches, launch));

  DataFolder::Set(home + "/" + kDataName);
  bench.StartPastTutorials(Bench::MakeFullSave);
  bench.Host().Quit();
  Bench::Report("start_full_save_ms", Bench::Median(kLaunches, launch));
});

}  // namespace

int RunToFirstFrame() {
  return RunInWindow({.title = "Claydelver", .dataName = kDataName, .iconSprite = "app/icon"},
                     [](Node& root) {
                       BuildGameScene(root);
                       root.AddChild("exit").Add<ExitAfterFirstFrame>();
                     });
}

}  // namespace game
