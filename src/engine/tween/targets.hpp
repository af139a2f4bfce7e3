#pragma once

#include <concepts>

#include "engine/base/ref.hpp"

namespace engine {

class Component;
class Node;

/// A parameter that takes a T by reference, pointer or `Ref`. It is null for a dead `Ref`, so that
/// animating something that has gone does nothing.
template <class T>
struct Target {
  Target(T& given) : object(&given) {}
  Target(T* given) : object(given) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Target(const Ref<U>& given) : object(given.Get()) {}

  T* object;
};

/// What a tween belongs to and dies with: usually `*this`.
using Owner = Target<const Object>;

/// The same for a node, which may also be given as any of its components.
struct NodeTarget {
  NodeTarget(Node& given) : node(&given) {}
  NodeTarget(Node* given) : node(given) {}
  NodeTarget(const Component& given) : NodeTarget(&given) {}
  NodeTarget(const Component* given);
  template <class U>
  NodeTarget(const Ref<U>& given) : NodeTarget(given.Get()) {}

  Node* node;
};

}  // namespace engine
