#include "engine/frame.hpp"

#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/worker.hpp"

namespace engine {

void RunFrame(float realSeconds, const std::function<void()>& draw) {
  Clock::Advance(realSeconds);
  Worker::Tick();
  Scene::RunFirstFrames();

  Scene::RunUpdates();
  routines::Tick();

  Scene::RunFirstFrames();
  Scene::RunLateUpdates();
  Scene::RemoveDestroyed();

  if (draw) draw();
  routines::TickEndOfFrame();
}

}  // namespace engine
