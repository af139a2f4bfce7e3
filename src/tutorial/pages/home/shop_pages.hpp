#pragma once

#include "tutorial/pages/window_base.hpp"

namespace game::TutorialContents {

/// Seven ores shared between the bag and a slot of the shop's counter, moved by three taps.
class OreShopPage : public windowBase {
 public:
  Ref<Image> fingerImg;
  Ref<Node> shopSlot;
  Ref<Label> shopCountText;
  Ref<Label> bagCountText;
  Ref<Label> priceText;

 protected:
  /// `onSale` ores are on the counter at first, and each tap adds `step`.
  OreShopPage(int onSale, int step) : onSaleAtStart_(onSale), step_(step) {}

  void CreateSeq() override;
  void ResetValueMethod() override;

 private:
  void Show(int onSale);

  int onSaleAtStart_;
  int step_;
};

class oreshop0 : public OreShopPage {
 public:
  oreshop0() : OreShopPage(0, 1) {}
};

class oreshop1 : public OreShopPage {
 public:
  oreshop1() : OreShopPage(3, -1) {}
};

/// Five end orbs go into a stat, one press each, and come out again.
class gearGimlo0 : public windowBase {
 public:
  Ref<Label> gearCountText;
  Ref<Label> valueText;
  Ref<Label> lvText;
  Ref<Image> upButton;
  Ref<Image> downButton;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;

 private:
  void AddPress(Ref<Image> button, int level);
  void Show(int level);
};

}  // namespace game::TutorialContents
