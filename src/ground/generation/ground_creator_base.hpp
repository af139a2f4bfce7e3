#pragma once

#include <functional>

#include "state/ground/cell_info.hpp"
#include "state/ground/ground_array.hpp"
#include "state/ground/stage_mode.hpp"

namespace game {

class GroundCreateBlockInfo;
class GroundInfoBase;

/// The steps that the generators of both stages share. A generator reads the tables and the save,
/// changes neither, and keeps nothing between calls.
class GroundBlockInfosCreatorBase {
 public:
  using Grid = GroundArray<Cell>;

  virtual ~GroundBlockInfosCreatorBase() = default;

  /// The cells of a whole new ground.
  virtual Grid CreateBlockInfos() const = 0;

  /// How many keys are tried for so many locked boxes.
  static int KeyTries(int lockedBoxes);

 protected:
  GroundBlockInfosCreatorBase();

  /// The deepest row that is filled.
  virtual int YPosLimit() const = 0;
  /// The deepest row in which a vein starts.
  virtual int VeinLimit() const = 0;
  virtual StageMode stageMode() const = 0;
  virtual const GroundInfoBase& groundInfo() const = 0;
  /// Drawn anew on each call.
  virtual int AmuletStageCount() const = 0;

  /// Earth, seal rows, crates, boxes, keys, veins and statues.
  Grid CreateBlockInfosBase() const;

  const GroundCreateBlockInfo& createInfo;

 private:
  void FillRows(Grid& grid) const;
  Cell RollCell(int y) const;
  void GrowVeins(Grid& grid) const;
  void PlaceStatues(Grid& grid) const;
};

// What the steps of every generator are written in.
namespace generation {

/// Both ends included.
int Roll(int min, int max);
/// From `min` to `max` columns away from the middle, on either side.
int RollColumn(int min, int max);

Cell InfoOf(BlockType type);
Cell NormalBlockOf(int id);
/// False outside the field.
bool Holds(const GroundArray<Cell>& grid, Cell pos, BlockType type);
/// Calls `draw` until it gives the place of a normal block.
Cell FindNormalBlock(const GroundArray<Cell>& grid, const std::function<Cell()>& draw);

}  // namespace generation
}  // namespace game
