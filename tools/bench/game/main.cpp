// The game as a player starts it, which also tells the bench when its first frame is shown:
//
//     bench_game         prints "first_frame RSS_KIB" once the first frame is on the screen
//     bench_game PATH    then, a second later, clicks the button at PATH with the mouse, and
//                        prints "pressed" once the click is over; it ends at once, with an error,
//                        when there is no such button to click

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/game_scene.hpp"
#include "engine/host/sdl.hpp"
#include "engine/host/window_fit.hpp"
#include "engine/host/window_host.hpp"
#include "engine/render/screen.hpp"
#include "resident.hpp"
#include "support/node_query.hpp"

namespace game {
namespace {

constexpr float kBeforeClick = 1;

void PushMouseButton(SDL_Window& window, Uint32 type, Vec2 screenPoint) {
  Cell drawable;
  SDL_GL_GetDrawableSize(&window, &drawable.x, &drawable.y);
  Cell size;
  SDL_GetWindowSize(&window, &size.x, &size.y);
  const Vec2 at = WindowFit(drawable).ToFraction(screenPoint) * Vec2(size);
  SDL_Event event{};
  event.button = {.type = type,
                  .windowID = SDL_GetWindowID(&window),
                  .button = SDL_BUTTON_LEFT,
                  .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN),
                  .clicks = 1,
                  .x = static_cast<Sint32>(at.x),
                  .y = static_cast<Sint32>(at.y)};
  SDL_PushEvent(&event);
}

Routine Report(std::string press) {
  co_await EndOfFrame();
  std::printf("first_frame %ld\n", ResidentKib());
  std::fflush(stdout);
  if (press.empty()) co_return;

  co_await RealSeconds(kBeforeClick);
  FingerReach reach;
  try {
    reach = ReachOf(ChooseNode(UnhiddenNodesAt(press), press));
  } catch (const std::exception& error) {
    reach.obstacle = error.what();
  }
  const std::optional<Vec2> point = reach.point;
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!point || !window) {
    // The bench must not measure whatever screen happens to be up instead.
    std::fprintf(stderr, "%s cannot be clicked: %s\n", press.c_str(), reach.obstacle.c_str());
    std::_Exit(EXIT_FAILURE);
  }
  PushMouseButton(*window, SDL_MOUSEBUTTONDOWN, *point);
  co_await NextFrame();
  co_await NextFrame();
  PushMouseButton(*window, SDL_MOUSEBUTTONUP, *point);
  co_await NextFrame();
  co_await NextFrame();
  std::printf("pressed\n");
  std::fflush(stdout);
}

}  // namespace
}  // namespace game

int main(int count, char** arguments) {
  const std::string press = count > 1 ? arguments[1] : "";
  return engine::RunInWindow(game::kGameWindow, [press](engine::Node& root) {
    game::BuildGameScene(root);
    engine::StartDetached(game::Report(press));
  });
}
