#pragma once

#include "engine/base/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class Graphic;
class Layout;
class Node;
class SizeFitter;

/// A piece of behaviour on a node, made with `Node::Add`. Its constructor must not touch the node;
/// `OnCreate` is the first moment at which it has one and its builder has filled its fields.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Created, enabled and on a shown node: true from `OnEnable` until `OnDisable`.
  bool IsLive() const { return live_; }

  /// Runs at once to its first wait and ends when the node is hidden or destroyed. On a hidden node
  /// it does not start.
  RoutineHandle StartRoutine(Routine routine);
  /// Like a routine, but it starts and goes on while the node is hidden.
  RoutineHandle StartTask(Routine task);
  /// Ends the routines and leaves the tasks.
  void StopAllRoutines() { ++routineEpoch_; }
  uint32_t RoutineEpoch() const { return routineEpoch_; }

  /// Once, also on a hidden node, and before the first frame of anything built with it.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, when first live, before the first update.
  virtual void OnFirstFrame() {}
  virtual void OnUpdate() {}
  /// After all updates, routines and tweens.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Not called when the whole run ends; only destructors are.
  virtual void OnDestroy() {}
  /// Only live components are told.
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// The node or one above it was moved, scaled, turned or resized since its placement was last
  /// read. Only take note here: read the placement later.
  virtual void OnPlacementChanged() {}
  /// A direct child came, went, changed its place in the order, or was shown or hidden.
  virtual void OnChildrenChanged() {}

  /// This, if it is a `Graphic`: far cheaper than a cast, for the walks over what is drawn.
  virtual Graphic* AsGraphic() { return nullptr; }
  /// The same for the layouts, which look for each other on their nodes every frame.
  virtual Layout* AsLayout() { return nullptr; }
  virtual SizeFitter* AsSizeFitter() { return nullptr; }

 private:
  friend class Node;
  friend class Scene;
  friend class Creation;

  /// Calls `OnEnable` or `OnDisable` if the state asks for it.
  void SyncLive();

  Node* node_ = nullptr;
  uint32_t routineEpoch_ = 0;
  bool enabled_ : 1 = true;
  bool created_ : 1 = false;
  bool live_ : 1 = false;
  bool needsFirstFrame_ : 1 = false;
  bool updates_ : 1 = false;
  bool lateUpdates_ : 1 = false;
  bool inUpdateList_ : 1 = false;
};

}  // namespace engine
