#pragma once

#include <vector>

#include "core/game.hpp"

namespace game {

class IObjectPoolElement {
 public:
  /// True while idle. The element itself clears it when put to work and sets it when done.
  virtual bool Usable() const = 0;
  /// Called once, right after the element has been made.
  virtual void InitSet() = 0;

 protected:
  ~IObjectPoolElement() = default;
};

/// A pool of reusable scene objects that only grows. T is a component and an `IObjectPoolElement`.
template <class T>
class ObjectPool {
 public:
  ObjectPool() = default;
  ObjectPool(Template<T> element, Node& parent, int defaultElementCount = 0)
      : element_(std::move(element)), parent_(parent) {
    entityList_.reserve(defaultElementCount);
    for (int i = 0; i < defaultElementCount; ++i) InitsetEntityInList();
  }

  /// The first usable element, or a new one. Put it to work at once: the pool does not mark it.
  T& GetEntity() {
    for (const Ref<T>& entity : entityList_) {
      if (entity && entity->Usable()) return *entity;
    }
    return InitsetEntityInList();
  }

  T& InitsetEntityInList() {
    T& entity = Instantiate(element_, *parent_);
    entity.InitSet();
    entityList_.emplace_back(entity);
    return entity;
  }

  const std::vector<Ref<T>>& EntityList() const { return entityList_; }

 private:
  Template<T> element_;
  Ref<Node> parent_;
  std::vector<Ref<T>> entityList_;
};

}  // namespace game
