#pragma once

#include <cstdint>

namespace engine {

namespace detail {
/// Each slot's present generation; slot 0 never matches the null id. Asked for at every use of a
/// `Ref`, so it is read without a call.
extern const uint32_t* slotGenerations;
}  // namespace detail

/// Names one `Object` for good: a slot is reused, its generation is not.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsAlive() const { return detail::slotGenerations[slot] == generation; }
  bool operator==(const ObjectId&) const = default;
};

/// The base of whatever a `Ref` can point at or a listener can belong to. Main thread only.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

}  // namespace engine
