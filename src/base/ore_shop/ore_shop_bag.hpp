#pragma once

#include <vector>

#include "core/game.hpp"

namespace game {

class ManualGridLayout;
class oreShopBag;
class oreShopStage;

/// One kind of ore with its price and count; hidden while the bag holds none.
class oreShopBagSlot final : public Component {
 public:
  Ref<Image> oreImage;
  Ref<Label> priceText;
  Ref<Label> countText;

  void InitSet(oreShopBag& bag, int oreId);
  /// True when the slot was shown or hidden by it.
  bool UpdateSlot();
  bool SlotIsActive() const { return GetNode().IsActive(); }

 private:
  int oreId_ = 0;
};

/// The player's ores as a grid.
class oreShopBag final : public Component {
 public:
  Ref<oreShopStage> stage;
  Template<oreShopBagSlot> slotTemplate;
  /// The slots are made under its node.
  Ref<ManualGridLayout> layout;
  /// Shown while no slot is.
  Ref<Node> emptyOb;

  void InitSet();
  void Open();
  bool HaveActiveSlot() const;
  void OnClickSlot(int oreId);
  /// Refreshes the slot of an ore that has come back to the bag.
  void AddOre(int oreId) { UpdateSlot(oreId); }

 private:
  void UpdateSlot(int oreId);
  void Arrange();

  std::vector<Ref<oreShopBagSlot>> slots_;
};

}  // namespace game
