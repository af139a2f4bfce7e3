#pragma once

#include <vector>

#include "base/buildings/building_base.hpp"

namespace game {

/// The tent in which the carried treasure boxes pile up.
class building_BoxOpen final : public BuildingBase {
 public:
  /// The pile, in the order of the bag; further boxes are only counted.
  std::vector<Ref<SpriteRenderer>> boxSRenderers;
  Ref<Node> boxParent;
  /// Stands in for the pile when there are many boxes.
  Ref<Node> bigChest;
  /// The count plate, and its text with the variable "Count".
  Ref<Node> countTextTM;
  Ref<Label> countText;

  void InitSet() override;
  void EnterArea() override;
  void ExitArea() override;
  /// For when the bag was emptied without an event.
  void RemoveAllBox() { OnChangeBoxCount(); }

 private:
  void OnChangeBoxCount();

  MonoTween countTextMonoTween_;
};

}  // namespace game
