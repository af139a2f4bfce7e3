#pragma once

#include <vector>

#include "core/scene/scene_entity.hpp"
#include "ground/grid/ground_block_base.hpp"
#include "ground/light/shine_manager.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// A block that gives itself away by a glow through the darkness. Far from the view it sleeps, and
/// costs nothing.
class ShiningBlock : public GroundBlockBase, public IShine {
 public:
  /// Starts hidden, and plays whenever it is shown.
  Ref<ParticleEmitter> particle;

  void Set(int xPos, int yPos, Cell info) override;
  void SetAwake(bool awake);

  void OnDestroy() override;

 protected:
  /// Starts and stops whatever else the block does while nobody touches it.
  virtual void OnWake() {}
  virtual void OnSleep() {}

 private:
  bool awake_ = false;
};

/// Wakes the shining blocks around the rows in view and lets the others sleep.
class ShiningBlockWaker final : public SceneEntity<ShiningBlockWaker> {
 public:
  void Watch(ShiningBlock& block);

  void OnLateUpdate() override;

 private:
  void Check(ShiningBlock& block) const;

  std::vector<Ref<ShiningBlock>> blocks_;
  int topRow_ = 0;
  int bottomRow_ = 0;
};

}  // namespace game
