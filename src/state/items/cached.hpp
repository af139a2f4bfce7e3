#pragma once

#include <memory>

namespace game {

/// Something that an item derives on first use and does not save. A copy starts empty, which keeps
/// sprites and texts out of the copies that go to the writer's thread. T may be incomplete.
template <class T>
class Cached {
 public:
  Cached() = default;
  Cached(const Cached&) {}
  Cached& operator=(const Cached&) {
    Clear();
    return *this;
  }

  template <class Make>
  const T& Get(Make make) const {
    if (!value_) value_ = std::make_shared<T>(make());
    return *value_;
  }

  void Clear() { value_.reset(); }

 private:
  mutable std::shared_ptr<T> value_;
};

}  // namespace game
