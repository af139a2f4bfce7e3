#pragma once

#include <optional>
#include <string>

#include "state/items/gimlo_info.hpp"

namespace game {

/// A place in the two sets of three equipped gimlos.
struct EquipCell {
  EquipNumber number = EquipNumber::Zero;
  EquipIndex index = EquipIndex::Zero;

  /// The cell that is never empty.
  bool IsMain() const { return number == EquipNumber::Zero && index == EquipIndex::Zero; }
  /// The upgrades open the cells column by column.
  bool IsOpen() const;
  /// Null for an empty cell.
  GimloPtr Gimlo() const;

  /// Takes `gimlo` out of the cell that it is in; the one that was here is left unequipped.
  void Equip(const GimloPtr& gimlo) const;
  void Unequip() const;
};

/// The linked names of a set's enchants, in slot order or by colour group. With `focus`, those of
/// the other slots are dimmed.
std::string EnchantListText(EquipNumber number, bool byGroup, std::optional<EquipIndex> focus = {});

}  // namespace game
