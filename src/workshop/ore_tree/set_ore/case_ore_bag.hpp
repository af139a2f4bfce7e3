#pragma once

#include <vector>

#include "core/motion/mono_tween.hpp"
#include "menu/placing/piece_strip.hpp"
#include "state/items/item_fwd.hpp"

namespace game {
class CustomButton;
class OreData;
class OreShapeCarrier;
}  // namespace game

namespace game::OreTreeSetOreMenu {

class oreTreeCaseOreBag;
class oreTreeCaseShapeList;

/// One kind of ore. It cannot be taken out while the case holds that kind.
class oreTreeCaseOreBagSlot : public StripSlot {
 public:
  Ref<Image> shapeImg;
  Ref<Image> oreImg;
  Ref<Label> lvLcoStrEvent;
  Ref<Label> targetText;
  /// Veils the slot of an ore that is in the case; `settedMark` lies on it.
  Ref<Node> settedOb;
  Ref<Node> settedMark;

  /// Takes the id of its ore.
  void InitSet(oreTreeCaseOreBag& oreBag, int index);
  const OreData* SetOreData() const;
  void UpdateDisplay();
  void UpdateSetted(bool setted);
  void SetReverse(bool reverse);
  void PlaySettedObAnim();

  void TakeOut() override;
  void OnPointerDown(const PointerEvent& event) override;

 private:
  Ref<oreTreeCaseOreBag> oreBag_;
  int index_ = 0;
  bool isSetted_ = false;
  MonoTweenComplete settedObTween_;
};

/// The strip that offers the shape of every kind of ore, the deepest first, whether or not any is
/// owned.
class oreTreeCaseOreBag : public PieceStrip {
 public:
  Template<oreTreeCaseOreBagSlot> slotTemplate;
  Ref<OreShapeCarrier> oreCarrier;
  Ref<oreTreeCaseShapeList> shapeList;
  std::vector<Ref<CustomButton>> reverseButtons;

  void InitSet();
  void Open(const OreTreeCaseInfo& caseInfo);
  void TakeOre(const OreData* oreData);
  /// Mirrors every shape on offer, here and in the shape list.
  void ChangeReverseState();
  void SetOreSlotSetted(const OreData* oreData, bool setted);
  void MoveToTargetSlot(const OreData* oreData);

 private:
  oreTreeCaseOreBagSlot& SlotOf(const OreData* oreData) const;

  std::vector<Ref<oreTreeCaseOreBagSlot>> slots_;
  bool isReverse_ = false;
};

}  // namespace game::OreTreeSetOreMenu
