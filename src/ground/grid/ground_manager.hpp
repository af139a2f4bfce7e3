#pragma once

#include <bitset>
#include <vector>

#include "core/scene/scene_entity.hpp"
#include "state/ground/ground_array.hpp"

namespace game {

class GroundBlocks;
class GroundShadows;

/// Loads the ground in layers of five rows around the places that the player reaches. A layer
/// stays until the whole ground is dropped.
class GroundManager : public SceneEntity<GroundManager> {
 public:
  static constexpr int LOADGROUND_THICKNESS = 5;
  static constexpr int LOADGROUND_LAYERCOUNT = (GROUNDHEIGHT + 1) / LOADGROUND_THICKNESS;

  /// A ground starts to load: the moment to put down what stands in it, such as warp machines.
  static inline StaticEvent<> OnStartLoadGroundListener;
  /// The ground was dropped: whatever stood in it must go too.
  static inline StaticEvent<> OnDestroyMapsListener;

  Ref<GroundBlocks> groundBlocks;
  Ref<GroundShadows> groundShadows;

  /// Loads the top of the ground and follows the player from then on. What the first frame
  /// cannot show loads in the frames after it.
  void InitSet();
  /// To change grounds: `DestroyMaps`, change the save or the stage, then `StartLoadGround`.
  void StartLoadGround();
  void DestroyMaps();

  /// Makes sure that 40 rows above the layer of `yPos` and 60 below it are loaded.
  void FireLoadGroundMethod(int yPos);
  /// Loads one layer, unless it is loaded or does not exist.
  void CreateGroundEntity(int targetNumber);

 private:
  /// Loads the layers that `yPos` needs; those `layersNow` or more from its own, later.
  void LoadAround(int yPos, int layersNow);
  void StartLoadGround(int layersNow);
  Routine LoadLater();

  std::bitset<LOADGROUND_LAYERCOUNT> fireLoadMethodList_;
  /// Layers that the start left to load after its first frame.
  std::vector<int> later_;
  std::bitset<LOADGROUND_LAYERCOUNT> groundEntityActiveList_;
};

}  // namespace game
