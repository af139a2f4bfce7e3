/*
 * Fixes the order of a frame's stages: clock and worker, input, updates with tweens and routines,
 * physics, late updates, removal of destroyed nodes, and the view last.
 */
#include "engine/frame.hpp"

#include "engine/audio/audio.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/worker.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/input.hpp"

namespace engine {

void RunFrame(float realSeconds, const std::function<void()>& draw) {
  UpdateFrame(realSeconds);
  DrawFrame(draw);
}

void UpdateFrame(float realSeconds) {
  Clock::Advance(realSeconds);
  Worker::Tick();
  Scene::RunFirstFrames();
  Input::BeginFrame();
  // Repeated after input, and again before physics, for what the stages in between may have added.
  Scene::RunFirstFrames();

  Scene::RunUpdates();
  tweens::Tick();
  routines::Tick();

  Scene::RunFirstFrames();
  physics::Tick();
  Scene::RunLateUpdates();
  Scene::RemoveDestroyed();
  Audio::Tick();
  tweens::WakeShown();

  View::Update();
}

void DrawFrame(const std::function<void()>& draw) {
  // An empty `draw` skips only the drawing; the end-of-frame routines still tick.
  if (draw) draw();
  routines::TickEndOfFrame();
}

}  // namespace engine
