#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Makes the world graphics at and below its node sort as one thing, at `sortingOrder`. Among
/// themselves they keep their own orders. Of nested groups only the outermost counts.
class SortingGroup final : public Component {
 public:
  explicit SortingGroup(int order = 0) : sortingOrder(order) { ++count_; }
  ~SortingGroup() override { --count_; }

  /// How many there are, live or not: while there are none, no graphic need look for one.
  static int Count() { return count_; }

  int sortingOrder;

 private:
  static inline int count_ = 0;
};

}  // namespace engine
