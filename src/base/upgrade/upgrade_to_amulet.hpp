#pragma once

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/material.hpp"
#include "state/items/item_fwd.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

class BuildingBase;
class BuildingManager;
class BuildingMenuManager;

/// The scene in which the upgrade shop turns into the amulet workshop. It must be on a node that
/// stays shown.
class upgradeToAmulet final : public Component {
 public:
  Ref<BuildingBase> upgradeBuilding;
  Ref<BuildingBase> amuletBuilding;
  Ref<BuildingManager> buildingManager;
  Ref<BuildingMenuManager> buildingMenuManager;
  /// Hidden during the scene.
  Ref<Node> playerArrowInput;
  Ref<Node> currentEquipDisplay;
  Ref<Node> buildingNameOb;
  Ref<Node> upgradeBuildingTM;
  Ref<ParticleEmitter> shakeParticle;
  Ref<ParticleEmitter> smokeParticle;
  AudioClip shakeSound;
  AudioClip smokeSound;
  Material coloredAmuMat;
  /// Where the first amulet appears, seen from the side and from the front.
  Ref<Node> amuYokoParent;
  Ref<Node> amuTateParent;

  /// Swaps the buildings when the workshop was unlocked in an earlier launch.
  void CheckOnStart();
  /// Gives the first amulet at once, and keeps the screen covered until the scene is over.
  void PlayOpenAnim();

 private:
  Routine OpenAnim();
  Routine ShowAmulet(AmuletPtr amulet);
  void SwapBuildings();
  void ShowControls(bool show);
};

}  // namespace game
