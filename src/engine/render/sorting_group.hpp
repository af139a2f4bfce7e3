#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Makes the world graphics at and below its node sort as one thing, at `sortingOrder`. Among
/// themselves they keep their own orders. Of nested groups only the outermost counts.
class SortingGroup final : public Component {
 public:
  explicit SortingGroup(int order = 0) : sortingOrder(order) {}

  int sortingOrder;
};

}  // namespace engine
