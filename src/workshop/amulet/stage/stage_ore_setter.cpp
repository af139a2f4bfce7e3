/*
 * Keeps one picture for each chip drawn on the case, together with the two sprites it can show.
 * `AddOre` looks up both sprites once, and `CheckElectoricOre` picks between them after the chips
 * have changed.
 */
#include "workshop/amulet/stage/stage_ore_setter.hpp"

#include <algorithm>

#include "engine/render/image.hpp"
#include "workshop/amulet/stage/chip_looks.hpp"
#include "workshop/amulet/stage/set_ore_menu.hpp"

namespace game::AmuletMenu {

void stageOreSetter::AddOre(const Chip& chip) {
  Image& picture = Instantiate(chipTemplate, GetNode());
  // `leftDownPos` is the corner of a three by three square, so a chip at (2, 3) is centred on cell
  // (3, 4).
  picture.GetNode().SetPosition(kCaseGrid.CellCentre(chip.leftDownPos + Cell(1, 1)));
  TurnChip(picture, chip.oreDir);
  const AmuletStat minusStat = setOreMenu->MinusStat();
  setOreInfos_.push_back({chip, picture, ChipSprite(chip.oreDataID, chip.IsOre(), minusStat, false),
                          ChipSprite(chip.oreDataID, chip.IsOre(), minusStat, true)});
}

void stageOreSetter::RemoveOre(const Chip& chip) {
  // Chips are matched by value; one that was never drawn is ignored.
  const auto drawn = std::ranges::find(setOreInfos_, chip, &SetOreInfo::setOreStat);
  if (drawn == setOreInfos_.end()) return;
  drawn->oreImg->GetNode().Destroy();
  setOreInfos_.erase(drawn);
}

void stageOreSetter::ResetAll() {
  GetNode().DestroyChildren();
  setOreInfos_.clear();
}

void stageOreSetter::CheckElectoricOre(const AmuletInfo& amulet) {
  const std::vector<Chip> powered = amulet.GetActiveOres();
  for (const SetOreInfo& drawn : setOreInfos_) {
    const bool lit = std::ranges::find(powered, drawn.setOreStat) != powered.end();
    drawn.oreImg->SetSprite(lit ? drawn.powerSprite : drawn.normalSprite);
    // Moving covers to the end of the siblings draws them over chips added later.
    if (drawn.setOreStat.IsPlugCover()) drawn.oreImg->GetNode().MakeLastSibling();
  }
}

}  // namespace game::AmuletMenu
