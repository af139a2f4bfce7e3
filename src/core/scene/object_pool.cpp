/*
 * Keeps idle elements in a vector and each element's index in the element itself, so none is ever
 * searched for.
 */
#include "core/scene/object_pool.hpp"

namespace game {

IObjectPoolElement::~IObjectPoolElement() {
  if (idleSet_ && usable_) idleSet_->Remove(*this);
}

void IObjectPoolElement::SetUsable(bool usable) {
  if (std::exchange(usable_, usable) == usable || !idleSet_) return;
  if (usable) {
    idleSet_->Add(*this);
  } else {
    idleSet_->Remove(*this);
  }
}

void PoolIdleSet::Add(IObjectPoolElement& element) {
  element.idleIndex_ = elements_.size();
  elements_.push_back(&element);
}

// The last element moves into the gap and takes over its index; removing the last one merely
// rewrites its own slot.
void PoolIdleSet::Remove(IObjectPoolElement& element) {
  IObjectPoolElement* last = elements_.back();
  elements_[element.idleIndex_] = last;
  last->idleIndex_ = element.idleIndex_;
  elements_.pop_back();
}

}  // namespace game
