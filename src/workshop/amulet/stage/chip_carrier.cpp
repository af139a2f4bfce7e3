/*
 * Holds the carried chip's identity and turn from StartCarry until the drop, when the stage
 * decides whether it fits. The number in dataID_ means an ore or a help chip depending on isOre_,
 * so the two must be set and read together.
 */
#include "workshop/amulet/stage/chip_carrier.hpp"

#include "core/data/amulet/amulet_help_chip_info.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/util/enum_method.hpp"
#include "core/widgets/my_scroll_rect.hpp"
#include "engine/render/image.hpp"
#include "workshop/amulet/stage/amulet_stage.hpp"
#include "workshop/amulet/stage/chip_looks.hpp"
#include "workshop/amulet/stage/set_ore_menu.hpp"

namespace game::AmuletMenu {

void oreCarrier::StartCarry(int dataID, bool isOre, Direction oreDir) {
  dataID_ = dataID;
  isOre_ = isOre;
  oreDir_ = oreDir;
  shapeImage->SetSprite(ChipSprite(dataID, isOre, setOreMenu->MinusStat()));
  TurnChip(*shapeImage, oreDir);
  // CarriesPlugCover reads the fields set above, so they must be filled in first.
  BeginCarry(CarriesPlugCover() ? 0 : kLift);
}

void oreCarrier::RotCarryOre() {
  // Only the carried chip turns; the bag's direction stays as it was.
  oreDir_ = EnumMethod::ShiftPlus(oreDir_);
  TurnChip(*shapeImage, oreDir_);
  SoundManager::PlayOneShot(SoundList::Entity().caseGetOre);
}

void oreCarrier::OnUpdate() {
  if (!IsCarrying()) return;
  if (myScrollRect->IsDragging()) myScrollRect->StopScroll();
  myScrollRect->StopMoving();
}

void oreCarrier::OnDrop(Vec2 point) {
  if (!amuletStage->TrySetOre(dataID_, isOre_, point, oreDir_)) {
    SoundManager::PlayOneShot(SoundList::Entity().caseAwayOre);
  } else if (isOre_) {
    SoundManager::PlayOneShot(setChipSound);
  } else if (CarriesPlugCover()) {
    SoundManager::PlayOneShot(setHelpCoverSound, 0.9f);
  } else {
    SoundManager::PlayOneShot(setHelpChipSound, 1.15f);
  }
  // Clearing comes last, because CarriesPlugCover still needs the number to choose the sound.
  dataID_ = kNoChip;
}

// The test of isOre_ comes first, since an ore's ID is no index into the help chips.
bool oreCarrier::CarriesPlugCover() const { return !isOre_ && HelpChip(dataID_).isPlugCover; }

}  // namespace game::AmuletMenu
