#pragma once

#include <array>

#include "core/game.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class CustomButton;
class DoubleSlider;
class gimloCostComponent;
class typeConditionDetail;

/// One condition of the bulk trash. It keeps its setting while the game runs.
class ConditionSlot : public Component {
 public:
  Event<> OnChangeListener;

  virtual void InitSet() = 0;
  virtual void UpdateDisplay() = 0;
  virtual bool IsTrashTarget(const GimloCaseInfo& gimloCase) const = 0;

 protected:
  void ChangeValue();
};

/// A condition on a number, which must lie in a range that includes both its ends.
class RangeConditionSlot : public ConditionSlot {
 public:
  Ref<DoubleSlider> slider;

  void InitSet() override;

 protected:
  bool InRange(int value) const;
};

class conditionSlot_cost final : public RangeConditionSlot {
 public:
  std::array<Ref<gimloCostComponent>, 2> costRows;

  void UpdateDisplay() override;
  bool IsTrashTarget(const GimloCaseInfo& gimloCase) const override;
};

class conditionSlot_grid final : public RangeConditionSlot {
 public:
  Ref<Label> rangeText;

  void UpdateDisplay() override;
  bool IsTrashTarget(const GimloCaseInfo& gimloCase) const override;
};

/// Plain cases, cases with one of the chosen bonus enchants, or both.
class conditionSlot_type final : public ConditionSlot {
 public:
  enum class TypeKind { Normal, Encha, Both };

  Ref<CustomButton> typeButton;
  Ref<CustomButton> detailButton;
  Ref<Label> countText;
  Ref<game::typeConditionDetail> typeConditionDetail;

  void InitSet() override;
  void UpdateDisplay() override;
  bool IsTrashTarget(const GimloCaseInfo& gimloCase) const override;

 private:
  TypeKind typeKind_ = TypeKind::Normal;
};

}  // namespace game
