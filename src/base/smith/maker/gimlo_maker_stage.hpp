#pragma once

#include "base/smith/result/gimlo_roll.hpp"
#include "core/game.hpp"
#include "engine/render/material.hpp"

namespace game {

class gimloCostComponent;
class gimloStageAtkDisplay;
class gimloStageBonusEnchantDisplay;
class OreBoard;
class oreCarrier;
class setGimloOreMenu;
struct HeldItems;
struct SetOreInfo;

/// A gimlo case being filled. The ores on it have left the bag, and saves count them as still
/// there until the gimlo is made.
class gimloMakerStage final : public Component {
 public:
  Ref<game::setGimloOreMenu> setGimloOreMenu;
  Ref<OreBoard> board;
  /// Shown on the cell that carries the case's bonus enchant.
  Ref<Node> enchantMark;
  Material enchantedOreMat;
  Ref<game::oreCarrier> oreCarrier;
  Ref<game::gimloStageAtkDisplay> gimloStageAtkDisplay;
  Ref<gimloCostComponent> gimloStageCostDisplay;
  Ref<game::gimloStageBonusEnchantDisplay> gimloStageBonusEnchantDisplay;
  /// After every ore that is placed.
  Event<> OnSetOreListener;

  void SetStage(GimloCasePtr gimloCase);
  /// `point` is the middle of the shape's bottom edge. False, with nothing changed, when the ore
  /// does not fit there.
  bool TrySetOre(const OreData* oreData, Vec2 point, bool reverse);
  /// Takes the ore on that cell, if any, back into the hand.
  void OnPointerDownGrid(Cell cell);
  bool CheckFullSetMode() const;
  /// Empties the stage: the ores are spent, or else go back to the bag.
  void CloseMenu(bool useOre);
  gimloInfoCreater::GimloMaterialInfo GetGimloMatInfo() const;

 protected:
  void OnCreate() override;

 private:
  /// Null unless the case has a bonus enchant and an ore covers its cell.
  const SetOreInfo* OreOnEnchantCell() const;
  void ShowChange();
  void SetOreImageFullSet(bool full);
  void CountHeld(HeldItems& held) const;

  GimloCasePtr targetGimloCase_;
};

}  // namespace game
