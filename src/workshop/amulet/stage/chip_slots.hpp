#pragma once

#include "menu/placing/piece_strip.hpp"
#include "state/items/item_fwd.hpp"

namespace game {
class OreAmuletData;
}

namespace game::AmuletMenu {

class oreBag;

/// Offers the chip of one of the amulet's materials.
class oreBagSlot final : public StripSlot {
 public:
  Ref<Image> chipImg;
  Ref<Image> oreImg;

  void InitSet(oreBag& bag);
  /// Null hides the slot.
  void SetDisplay(const OreAmuletData* data);
  void SetRot();
  void TakeOut() override;

 private:
  Ref<oreBag> oreBag_;
  const OreAmuletData* oreAmuletData_ = nullptr;
};

/// Offers one help chip, and shows the stat that it lowers.
class oreBagSlotHelp final : public StripSlot {
 public:
  Ref<Image> chipImg;
  Ref<Label> statText;

  void InitSet(oreBag& bag, int index);
  void SetDisplay(const AmuletInfo& amulet);
  void SetRot();
  void TakeOut() override;

 private:
  Ref<oreBag> oreBag_;
  int index_ = 0;
};

/// A short cut to the fourth ore's chip, there while that slot lies beyond the strip's right end.
class oreBagMiniSlot final : public Component, public PointerDownHandler {
 public:
  Ref<Image> gridImg;
  /// The fourth ore's slot.
  Ref<Node> targetSlotRTM;

  void InitSet(oreBag& bag);
  void OpenMenu(const AmuletInfo& amulet);
  void CheckLookable();
  void SetRot();
  bool DataSetted() const { return setID_ >= 0; }

  void OnPointerDown(const PointerEvent& event) override;

 private:
  Ref<oreBag> oreBag_;
  int setID_ = -1;
};

}  // namespace game::AmuletMenu
