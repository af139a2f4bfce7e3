/*
 * Moves one ore at a time between the bag, the hand and the board. Picking up a new ore first
 * returns the old one, and a drop either places the ore or sends it back.
 */
#include "base/smith/maker/ore_carrier.hpp"

#include "base/smith/maker/gimlo_maker_stage.hpp"
#include "base/smith/maker/smith_ore_bag.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {

void oreCarrier::StartCarry(const OreData* oreData, bool reverse) {
  HandToEmpty();
  OreShapeCarrier::StartCarry(oreData, reverse);
}

void oreCarrier::HandToEmpty() {
  // Kept in a local because the hand is emptied before the bag is credited.
  const OreData* carried = CarryOreData();
  if (!carried) return;
  EmptyHand();
  GeneralBagOre::AddOre(carried, 1);
  oreBag->ChangeOreCount(carried);
}

void oreCarrier::OnDrop(Vec2 point) {
  if (gimloMakerStage->TrySetOre(CarryOreData(), point, CarryOreIsReverse())) {
    EmptyHand();
    return;
  }
  // Must come before HandToEmpty, which clears the ore that the slot is looked up by.
  ShowReturn(oreBag->SlotPoint(CarryOreData()));
  HandToEmpty();
  SoundManager::PlayOneShot(SoundList::Entity().caseAwayOre);
}

}  // namespace game
