#pragma once

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

class BuildingManager;
class building_OreTree;
class playerArrowInput;

/// Whether the player has come far enough for the tree: the second ruin rank is cleared, a totem is
/// owned and every kind of ore has been found.
bool HasEarnedOreTree();

/// Waits for such a player to walk up to the depth-reward sign, and then lets a seed knock the sign
/// away and sprout in its place. From then on the tree stands there at every start.
class depthRewardToOreTree : public Component {
 public:
  static constexpr int kFirstCaseCells = 10;

  Ref<Node> building_DepthReward;
  Ref<game::building_OreTree> building_OreTree;
  Ref<BuildingManager> buildingManager;
  Ref<game::playerArrowInput> playerArrowInput;
  Ref<Node> currentEquipDisplay;

  /// Holds the four pictures of the scene.
  Ref<Node> animOb;
  Ref<Node> signOb;
  Ref<Node> seedOb;
  Ref<Node> kiranOb;
  Ref<Node> leafOb;
  Ref<ParticleEmitter> crushParticle;
  AudioClip fallSound;
  AudioClip crushSound;
  AudioClip kiranSound;
  AudioClip leafSound;

  void OnFirstFrame() override;

 private:
  void AfterPlayerMove(Cell pos);
  Routine PlayUnlock();
  void SetControlsActive(bool active);

  ListenerId moveListener_ = ListenerId::None;
};

}  // namespace game
