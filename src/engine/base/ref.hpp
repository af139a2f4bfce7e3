#pragma once

#include <concepts>
#include <cstddef>

#include "engine/base/object.hpp"

namespace engine {

/// Throws `std::logic_error`; the frame logs it and goes on.
[[noreturn]] void ThrowDeadRef(const char* where, bool wasSet);

/// A handle to an `Object` that tests false once the object is gone. Using a dead or empty one
/// throws. T may be incomplete wherever the handle is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), id_(target ? target->Object::Id() : ObjectId{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null when there is none any more.
  T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
  ObjectId Id() const { return id_; }

  explicit operator bool() const { return id_.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!id_.IsAlive()) ThrowDeadRef(__PRETTY_FUNCTION__, target_ != nullptr);
    return target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  ObjectId id_;
};

}  // namespace engine
