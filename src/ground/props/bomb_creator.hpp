#pragma once

#include <vector>

#include "core/scene/scene_entity.hpp"
#include "ground/props/bomb_info.hpp"

namespace game {

class bomb;
class OreBlessData;

/// Shows which blessing made two bombs fuse.
class bombBlessParticles : public Component {
 public:
  using BombTypeForBless = game::BombTypeForBless;

  const OreBlessData* oreBless = nullptr;
  const OreBlessData* crateBless = nullptr;
  const OreBlessData* batteryBless = nullptr;

  void PlayBombBless(BombTypeForBless bombTypeForBless) const;
};

/// Gathers the bombs asked for in a frame and sets them at its end, when equal ones have been
/// dropped or fused.
class bombCreator : public SceneEntity<bombCreator> {
 public:
  using BombInfo = game::BombInfo;

  /// Raised for every request that is accepted.
  static inline StaticEvent<> OnUseBombAreaPlus;

  Template<bomb> bombTemplate;
  Ref<game::bombBlessParticles> bombBlessParticles;

  /// The equipment's bonus is added to `exploArea`. A null sprite gives the plain bomb. A request
  /// far above or below the player is ignored.
  static void SetBomb(Cell pos, int exploArea, Sprite bombSprite, float chargeTime,
                      bool enableUnion, BombTypeForBless bombTypeForBless);

  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  std::vector<BombInfo> bombInfos_;
};

}  // namespace game
