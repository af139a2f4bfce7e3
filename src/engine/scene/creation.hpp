#pragma once

#include <cstddef>
#include <functional>

#include "engine/scene/node.hpp"

namespace engine {

/// While one lives, the creation calls of added components wait, so that a builder can fill their
/// fields first. When it ends, all get `OnCreate` and then the shown ones `OnEnable`, in the order
/// in which they were added.
class Creation {
 public:
  Creation();
  ~Creation();
  Creation(const Creation&) = delete;
  Creation& operator=(const Creation&) = delete;

 private:
  friend class Node;

  static void Announce(Component& component);

  size_t first_;
};

/// A builder that makes one copy of something under a parent and returns its main component.
template <class T>
using Template = std::function<T&(Node& parent)>;

/// Calls a builder inside a `Creation` and returns what it returns.
template <class Builder>
decltype(auto) Instantiate(const Builder& builder, Node& parent) {
  const Creation creation;
  return builder(parent);
}

}  // namespace engine
