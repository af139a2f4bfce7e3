// The bench's yardstick: a window made as the game makes its own, which shows cleared frames at 60
// frames a second and does nothing else.
//
//     bare_window           runs until it is killed
//     bare_window FRAMES    times so many frames, prints the middle one and ends
//
// It prints "first_frame RSS_KIB" once the first frame is shown.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/window_setup.hpp"
#include "resident.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

int Run(int frames) {
  using namespace engine;
  SetVideoHints();
  const sdl::Video video;
  const auto window = OpenWindow("Claydelver");
  const auto renderer = CreateRenderer(*window);
  SDL_ShowWindow(window.get());

  std::vector<double> times;
  auto next = Clock::now();
  for (int frame = 0; frames == 0 || frame <= frames; ++frame) {
    const auto start = Clock::now();
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    SDL_RenderPresent(renderer.get());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return 0;
    }
    if (frame == 0) {
      std::printf("first_frame %ld\n", game::ResidentKib());
      std::fflush(stdout);
    } else {
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    next = std::max(next + kFramePeriod, Clock::now());
    std::this_thread::sleep_until(next);
  }
  std::ranges::sort(times);
  std::printf("frame_ms %f\n", times[times.size() / 2]);
  return 0;
}

}  // namespace

int main(int count, char** arguments) {
  try {
    return Run(count > 1 ? std::max(1, std::stoi(arguments[1])) : 0);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
  }
}
