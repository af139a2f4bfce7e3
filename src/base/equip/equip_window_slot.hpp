#pragma once

#include <array>

#include "base/equip/equip_grid.hpp"
#include "core/game.hpp"

namespace game {

class gimloCostComponent;
class GimloView;

/// The card of one equip set, in the equip menu and on the pause board: its three gimlos, attack
/// and cost, and either its enchants or its other stats.
class equipWindowSlot : public Component {
 public:
  /// Move speed, dig speed, critical chance and damage, and the light, bomb and torch ranges.
  static constexpr int kStatCount = 7;

  struct GimloSlot {
    Ref<Image> frame;
    Ref<GimloView> gimlo;
    Ref<Node> lockOb;
    Ref<Node> unlockOb;
  };

  std::array<GimloSlot, kEquipIndexCount> slots;
  Ref<Label> atkText;
  Ref<game::gimloCostComponent> gimloCostComponent;
  Ref<Node> enchantOb;
  Ref<Label> enchantText;
  Ref<Node> noEnchantsOb;
  Ref<Node> statsOb;
  std::array<Ref<Label>, kStatCount> statsTexts;

  /// Ordering by group means something only once a set can hold two gimlos.
  static bool JudgeGimloEnchantOrderUsable();

  void SetDisplay(EquipNumber equipNumber, bool enchaOrderByGroup);
  void SwitchDetailDisplay();
  void SetEnchaTextNormal(EquipNumber equipNumber, bool enchantOrderByGroup);
  void SetEnchaTextFocus(EquipNumber equipNumber, bool enchantOrderByGroup, EquipIndex focusIndex);

 private:
  void SetGimloDisplay(EquipNumber equipNumber);
};

}  // namespace game
