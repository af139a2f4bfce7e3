#pragma once

#include <array>

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"
#include "engine/text/text_material.hpp"
#include "workshop/haniwa/fusion/haniwa_fusion.hpp"

namespace game {

class CustomButton;
class enhanceHaniwaMenu;
class HaniwaDataBase;
class HaniwaView;

/// The name of the stat that a head or a body gives, behind its icon.
LocString HaniwaStatName(const HaniwaDataBase& part);
/// That stat at a level, with its unit.
LocString HaniwaStatValue(const HaniwaDataBase& part, int level);

/// The target of a fusion, as it is and as it would be.
class enhanceHaniwaTarget final : public Component {
 public:
  struct StatsHolder {
    Ref<Label> statsLocStrEvent;
    Ref<Label> valueText;
    Ref<Label> newValueText;
    /// Its variable "Value" is the levels from the result to the stat's next step.
    Ref<Label> nextLvText;
  };

  Ref<Node> tapArea;
  Ref<Node> setOb;
  Ref<Node> notSetOb;
  Ref<HaniwaView> picture;
  Ref<Label> nameLocStrEvent;
  Ref<Label> lvText;
  Ref<Label> plusLvText;
  Ref<Label> newPlusLvText;
  /// The head's, then the body's.
  std::array<StatsHolder, 2> statsHolders;
  Ref<CustomButton> dicHeadButton;
  Ref<CustomButton> dicBodyButton;
  /// For a value that stays, and for one that rises.
  TextMaterial fontMatNormal;
  TextMaterial fontMatPlus;

  void InitSet(enhanceHaniwaMenu& menu);
  void UpdateDisplay(const HaniwaFusion& fusion);

 private:
  void ShowStat(const StatsHolder& row, const HaniwaDataBase& part, int level, int newLevel);
};

/// The three material slots of a fusion, and what they add up to.
class enhanceHaniwaMaterial final : public Component {
 public:
  struct matSlot {
    Ref<Node> tapArea;
    Ref<Node> setOb;
    Ref<Node> unsetOb;
    Ref<HaniwaView> picture;
    Ref<Label> plusText;
  };

  std::array<matSlot, HaniwaFusion::kMaterialCount> matSlots;
  Ref<Label> plusSumText;
  /// The levels that the cap would take; its node's parent shows only with some.
  Ref<Label> plusOverText;
  /// Hides the slots while no material can be chosen.
  Ref<Node> coverOb;
  Ref<Label> coverLocStrEvent;
  LocString firstTargetLocString;
  LocString cantFuseLocString;

  void InitSet(enhanceHaniwaMenu& menu);
  void UpdateDisplay(const HaniwaFusion& fusion);
};

}  // namespace game
