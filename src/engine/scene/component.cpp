/*
 * Turns a component's flags and its node's visibility into one live state, and starts routines and
 * tasks in its name. SyncLive acts only on a change, so repeated calls do no harm.
 */
#include "engine/scene/component.hpp"

#include "engine/base/log.hpp"
#include "engine/render/redraw.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ != enabled && node_ && node_->IsShown()) Redraw::Ask();
  enabled_ = enabled;
  SyncLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node_->IsShown()) {
    Log::Warning("A routine was not started on the hidden node " + node_->Path());
    return {};
  }
  return routines::Start(std::move(routine), *this, routines::Life::WhileShown);
}

RoutineHandle Component::StartTask(Routine task) {
  return routines::Start(std::move(task), *this, routines::Life::WhileAlive);
}

void Component::SyncLive() {
  const bool live = created_ && enabled_ && node_->IsShown();
  if (live == live_) return;
  // Set before the hook runs, so that SetEnabled(false) inside OnEnable finds a live component and
  // leads to OnDisable.
  live_ = live;
  live ? Scene::Enlist(*this) : Scene::Delist(*this);
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine
