#pragma once

#include <memory>
#include <vector>

#include "core/game.hpp"

namespace game {

class PoolIdleSet;

/// An element of an `ObjectPool`. It tells its pool when it starts and ends its work, so that the
/// pool finds an idle one at once however many it holds.
class IObjectPoolElement {
 public:
  IObjectPoolElement(const IObjectPoolElement&) = delete;
  IObjectPoolElement& operator=(const IObjectPoolElement&) = delete;

  /// True while idle.
  bool Usable() const { return usable_; }
  /// Called once, right after the element has been made.
  virtual void InitSet() = 0;

 protected:
  IObjectPoolElement() = default;
  ~IObjectPoolElement();

  /// The element clears it when it is put to work and sets it when its work is over.
  void SetUsable(bool usable);

 private:
  friend class PoolIdleSet;
  template <class T>
  friend class ObjectPool;

  std::shared_ptr<PoolIdleSet> idleSet_;
  size_t idleIndex_ = 0;
  bool usable_ = true;
};

/// The idle elements of one pool. The pool and its elements share it, so either may end first.
class PoolIdleSet {
 public:
  bool Empty() const { return elements_.empty(); }
  /// The element that became idle last, while those idle are handed out as they are here: taking
  /// one out of the middle puts the last in its place.
  IObjectPoolElement& Latest() const { return *elements_.back(); }

  void Add(IObjectPoolElement& element);
  void Remove(IObjectPoolElement& element);

 private:
  std::vector<IObjectPoolElement*> elements_;
};

/// A pool of reusable scene objects that only grows. T is a component and an `IObjectPoolElement`.
/// Handing out and taking back take the same time whatever the pool holds.
template <class T>
class ObjectPool {
 public:
  ObjectPool() = default;
  ObjectPool(Template<T> element, Node& parent, int defaultElementCount = 0)
      : element_(std::move(element)), parent_(parent) {
    entityList_.reserve(defaultElementCount);
    for (int i = 0; i < defaultElementCount; ++i) InitsetEntityInList();
  }

  /// An idle element, the one that finished last if every one handed out was put to work at once,
  /// or a new one. Put it to work at once: the pool does not mark it.
  T& GetEntity() {
    if (idleSet_->Empty()) return InitsetEntityInList();
    return static_cast<T&>(idleSet_->Latest());
  }

  T& InitsetEntityInList() {
    T& entity = Instantiate(element_, *parent_);
    IObjectPoolElement& element = entity;
    element.idleSet_ = idleSet_;
    if (element.usable_) idleSet_->Add(element);
    entity.InitSet();
    entityList_.emplace_back(entity);
    return entity;
  }

  const std::vector<Ref<T>>& EntityList() const { return entityList_; }

 private:
  Template<T> element_;
  Ref<Node> parent_;
  std::vector<Ref<T>> entityList_;
  std::shared_ptr<PoolIdleSet> idleSet_ = std::make_shared<PoolIdleSet>();
};

}  // namespace game
