#pragma once

#include "ground/generation/ground_creator_base.hpp"

namespace game {

/// The normal ground: ten bands with three seal balls each, closed by the locks of the last row.
class GroundBlockInfosCreator final : public GroundBlockInfosCreatorBase {
 public:
  Grid CreateBlockInfos() const override;

 private:
  int YPosLimit() const override { return -GROUNDHEIGHT; }
  int VeinLimit() const override { return -998; }
  StageMode stageMode() const override { return StageMode::Normal; }
  const GroundInfoBase& groundInfo() const override;
  int AmuletStageCount() const override { return generation::Roll(3, 5); }
};

/// The ruin: five layers of rooms, altars, pots and ghosts above a sealed chamber.
class GroundBlockInfosCreatorRuin final : public GroundBlockInfosCreatorBase {
 public:
  Grid CreateBlockInfos() const override;

 private:
  int YPosLimit() const override { return -500; }
  int VeinLimit() const override { return -498; }
  StageMode stageMode() const override { return StageMode::Ruin; }
  const GroundInfoBase& groundInfo() const override;
  int AmuletStageCount() const override { return generation::Roll(2, 4); }
};

/// A new ground of either stage.
GroundArray<Cell> GenerateGround(StageMode stage);

}  // namespace game
