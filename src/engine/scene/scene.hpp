#pragma once

#include <vector>

#include "engine/scene/node.hpp"

namespace engine {

/// The run's one scene: the root of all nodes, and the calls that reach their components.
class Scene {
 public:
  static Node& Root();

  /// The first T of the scene, hidden or not, or null. It walks every node: not for each frame.
  template <class T>
  static T* Find() {
    return Root().GetBelow<T>();
  }

  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> found;
    Root().CollectBelow(found);
    return found;
  }

  // For the frame loop and the hosts.

  static void RunFirstFrames();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RemoveDestroyed();
  static void NotifyApplicationPause(bool paused);
  /// Frees the routines and the nodes, without their callbacks, and ends the run.
  static void Shutdown();

 private:
  friend class Component;
  friend class Node;

  static void Enlist(Component& component);
  /// The component is no longer live.
  static void Delist(Component& component);
  static void Condemn(Node& node);
};

}  // namespace engine
