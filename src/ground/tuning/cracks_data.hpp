#pragma once

#include <vector>

#include "core/data/singleton_asset.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace game {

/// The cracks that blocks lay over themselves: 0 with two hit points left, 1 with one.
class CracksData : public SingletonAsset<CracksData> {
 public:
  static constexpr auto kAssetName = "CracksData";

  explicit CracksData(const DataValue& table);

  /// Mirrors a crate's crack.
  Material reverseMat = Material::Mirror();
  Sprite normalCrate;
  Sprite ruinCrate;
  Sprite sealBall0;
  Sprite sealBall1;
  Sprite ruinBox0;
  Sprite ruinBox1;
  Sprite artifactRoomOpen0;
  Sprite artifactRoomOpen1;
  /// By `PotType`.
  std::vector<Sprite> ruinPots0;
  std::vector<Sprite> ruinPots1;
};

}  // namespace game
