#include "bench.hpp"

namespace game {
namespace {

double Milliseconds(const Action& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

void Bench::Report(std::string_view name, double value) {
  fmt::print("{} {}\n", name, std::round(value * 1000) / 1000);
}

void Bench::Time(std::string_view name, const Action& work) {
  Report(fmt::format("{}_ms", name), Milliseconds(work));
}

double Bench::TimeFrame() {
  return Milliseconds([this] {
    Step();
    Host().PrepareFrame();
  });
}

void Bench::TimeFrames(std::string_view name, int frames) {
  double total = 0;
  double worst = 0;
  int drawCalls = 0;
  for (int frame = 0; frame < frames; ++frame) {
    const double taken = Milliseconds([&] {
      Step();
      drawCalls = std::max(drawCalls, Host().PrepareFrame().drawCalls);
    });
    total += taken;
    worst = std::max(worst, taken);
  }
  Report(fmt::format("{}_frame_mean_ms", name), total / frames);
  Report(fmt::format("{}_frame_worst_ms", name), worst);
  Report(fmt::format("{}_draw_calls", name), drawCalls);
}

}  // namespace game
