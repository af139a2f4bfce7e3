#pragma once

#include <cstdint>

namespace engine {

/// Names one `Object` for good: a slot is reused, its generation is not.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsAlive() const;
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
