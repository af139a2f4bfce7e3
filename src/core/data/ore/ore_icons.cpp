/*
 * Builds the label icon sheet from ore sprites in list order, which keeps sprite N matched to ore
 * id N.
 */
#include "core/data/ore/ore_icons.hpp"

#include "core/data/ore/ore_data.hpp"

namespace game {

IconSheet OreIconSheet() {
  IconSheet sheet;
  for (const OreData* ore : OreDataList::Entity().list) sheet.Add(ore->oreSprite);
  return sheet;
}

}  // namespace game
