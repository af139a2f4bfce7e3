/*
 * Fills the crack sprites from the table entries of the same names; pots get one sprite per
 * PotType for each of the two damage steps, while reverseMat keeps its default and is not read
 * from the table.
 */
#include "ground/tuning/cracks_data.hpp"

#include "core/data/table_fields.hpp"
#include "state/ground/block_type.hpp"

namespace game {

CracksData::CracksData(const DataValue& table)
    : normalCrate(ReadSprite(table["normalCrate"])),
      ruinCrate(ReadSprite(table["ruinCrate"])),
      sealBall0(ReadSprite(table["sealBall0"])),
      sealBall1(ReadSprite(table["sealBall1"])),
      ruinBox0(ReadSprite(table["ruinBox0"])),
      ruinBox1(ReadSprite(table["ruinBox1"])),
      artifactRoomOpen0(ReadSprite(table["artifactRoomOpen0"])),
      artifactRoomOpen1(ReadSprite(table["artifactRoomOpen1"])),
      ruinPots0(ReadByEnum<PotType>(table["ruinPots0"], &ReadSprite)),
      ruinPots1(ReadByEnum<PotType>(table["ruinPots1"], &ReadSprite)) {}

}  // namespace game
