/*
 * Looks up help chips and gives the bag, the carrier and other callers one way to picture and turn
 * a chip.
 */
#include "workshop/amulet/stage/chip_looks.hpp"

#include "core/data/amulet/ore_amulet_data.hpp"
#include "engine/render/image.hpp"
#include "state/items/amulet_create_infos.hpp"

namespace game::AmuletMenu {

const amuletHelpChipInfo& HelpChip(int index) {
  return AmuletCreateInfos::Entity().amuletHelpChipInfos.at(index);
}

Sprite ChipSprite(int dataID, bool isOre, AmuletStat minusStat, bool powered) {
  // An ore is found by its ID and ignores minusStat, while a help chip is found by its index.
  if (isOre) {
    const OreAmuletData* ore = OreAmuletDataList::Get(dataID);
    return powered ? ore->ChipPowerSprite() : ore->ChipNormalSprite();
  }
  const amuletHelpChipInfo& help = HelpChip(dataID);
  return powered ? help.ChipPowerSprite(minusStat) : help.ChipNormalSprite(minusStat);
}

void TurnChip(const Image& picture, Direction oreDir) {
  // The rotation is set and not added to, so repeating a call with the same direction changes
  // nothing.
  picture.GetNode().SetRotation(DirectionExt::ToRot(DirectionExt::Reverse(oreDir)));
}

}  // namespace game::AmuletMenu
