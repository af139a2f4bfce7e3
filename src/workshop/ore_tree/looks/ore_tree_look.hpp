#pragma once

#include "base/buildings/building_base.hpp"

namespace game {

class oreTreeLookCaseSprite;
class oreTreeLookFallOre;
class oreTreeLookFullSet;
class oreTreeLookLeafColor;
class oreTreeLookValue;

/// How the tree stands on the surface: its size shows the blessing levels, and what hangs on it and
/// falls from it shows the equipped case. It redraws only when told to.
class oreTreeLook : public Component {
 public:
  Ref<game::oreTreeLookLeafColor> oreTreeLookLeafColor;
  Ref<game::oreTreeLookValue> oreTreeLookValue;
  Ref<game::oreTreeLookFallOre> oreTreeLookFallOre;
  Ref<game::oreTreeLookFullSet> oreTreeLookFullSet;
  Ref<game::oreTreeLookCaseSprite> oreTreeLookCaseSprite;

  /// Colours the leaves for the ground in play.
  void SetStage();
  /// Grows the tree to the sum of the blessing levels.
  void SetValue();
  void SetFallOreParticles();
  void SetFullSet();
  void SetCaseSprite();
  /// Call it when another case has been equipped, or the equipped one has changed. It is harmless
  /// before the tree is unlocked.
  void UpdateWhenCaseChanged();
};

/// Hidden until `ActivateOreTree`.
class building_OreTree : public BuildingBase {
 public:
  Ref<game::oreTreeLook> oreTreeLook;

  void ActivateOreTree();
};

}  // namespace game
