#pragma once

#include <vector>

#include "base/buildings/building_count_plate.hpp"

namespace game {

/// The tent in which the carried treasure boxes pile up.
class building_BoxOpen final : public BuildingWithCount<BuildingBase> {
 public:
  /// The pile, in the order of the bag; further boxes are only counted.
  std::vector<Ref<SpriteRenderer>> boxSRenderers;
  Ref<Node> boxParent;
  /// Stands in for the pile when there are many boxes.
  Ref<Node> bigChest;

  void InitSet() override;
  /// For when the bag was emptied without an event.
  void RemoveAllBox() { OnChangeBoxCount(); }

 private:
  void OnChangeBoxCount();
};

}  // namespace game
