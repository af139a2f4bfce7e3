#pragma once

#include <vector>

#include "core/scene/scene_entity.hpp"

namespace game {

/// A block whose glow grows with the shine totem.
class IShine {
 public:
  virtual void SetShine(bool modeShine, int activeCount) = 0;

 protected:
  ~IShine() = default;
};

/// Tells the loaded glowing blocks how many shine totems are equipped.
class shineManager : public SceneEntity<shineManager> {
 public:
  /// Also gives the block the present state. It must call `RemoveShine` in its `OnDestroy`.
  void AddShine(IShine& shine);
  void RemoveShine(IShine& shine);
  /// For whenever the equipment has been applied.
  void SetAllShine();

 private:
  std::vector<IShine*> shines_;
};

}  // namespace game
