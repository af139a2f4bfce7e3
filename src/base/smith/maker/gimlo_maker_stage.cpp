/*
 * Holds the case being filled and keeps the displays, the glow and the menu in step with the ores
 * on its board. SetStage must come first, since the later queries read the case it stores. Placing
 * and lifting both end in ShowChange, and CloseMenu empties the board once the ores are spent or
 * given up. The bag is touched only when ores are given up, because an ore leaves it before it
 * reaches the board.
 */
#include "base/smith/maker/gimlo_maker_stage.hpp"

#include <algorithm>

#include "base/smith/maker/ore_carrier.hpp"
#include "base/smith/maker/set_gimlo_ore_menu.hpp"
#include "base/smith/maker/stage_displays.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "menu/placing/ore_board.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/held_items.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {

void gimloMakerStage::OnCreate() {
  board->OnPointerDownListener.Subscribe(this, &gimloMakerStage::OnPointerDownGrid);
  // Lets the count of held items include the ores that are out of the bag but not yet used.
  HeldItems::OnCountListener.Subscribe(this, &gimloMakerStage::CountHeld);
}

void gimloMakerStage::SetStage(GimloCasePtr gimloCase) {
  // Must not be null: it is dereferenced at once, and later by OreOnEnchantCell.
  targetGimloCase_ = std::move(gimloCase);
  const GimloCaseInfo& target = *targetGimloCase_;
  board->SetCase(target.GridIsOpenArray2D());
  enchantMark->SetActive(target.HasBonusEnchant());
  if (target.HasBonusEnchant()) enchantMark->SetPosition(board->grid.CellCentre(target.bEnGrid));
  gimloStageAtkDisplay->UpdateDisplay({});
  gimloStageCostDisplay->SetCost(target.baseCost);
  gimloStageBonusEnchantDisplay->StartSet(target);
}

bool gimloMakerStage::TrySetOre(const OreData* oreData, Vec2 point, bool reverse) {
  const std::optional<Cell> start = board->FindPlace(oreData, point, reverse);
  if (!start) return false;
  // The carrier still holds the ore at this point and must empty its hand on true, or the same ore
  // would count both on the board and in the hand.
  board->Place(oreData, *start, reverse);
  ShowChange();
  SoundManager::PlayOneShot(SoundList::Entity().caseSetOre);
  OnSetOreListener.Raise();
  return true;
}

void gimloMakerStage::OnPointerDownGrid(Cell cell) {
  const std::optional<SetOreInfo> lifted = board->Lift(cell);
  if (!lifted) return;
  ShowChange();
  SoundManager::PlayOneShot(SoundList::Entity().caseRemoveOre);
  // The ore goes from the board straight into the hand without passing through the bag, so its
  // count there stays as it is.
  oreCarrier->StartCarry(lifted->oreData, lifted->reverse);
}

bool gimloMakerStage::CheckFullSetMode() const { return board->IsFull(); }

void gimloMakerStage::CloseMenu(bool useOre) {
  if (!useOre) {
    // Has to run before Clear, which removes the only record of what lay on the board.
    for (const SetOreInfo& ore : board->Ores()) GeneralBagOre::AddOre(ore.oreData, 1);
  }
  board->Clear();
}

gimloInfoCreater::GimloMaterialInfo gimloMakerStage::GetGimloMatInfo() const {
  gimloInfoCreater::GimloMaterialInfo material{.gimloCase = targetGimloCase_,
                                               .cost = targetGimloCase_->baseCost};
  std::vector<const OreData*>& ores = material.ores;
  for (const SetOreInfo& ore : board->Ores()) {
    // Ores whose DataID is not above 0 fill cells but are no material for the gimlo.
    if (ore.oreData->DataID > 0) ores.push_back(ore.oreData);
  }
  if (const SetOreInfo* lit = OreOnEnchantCell()) {
    // Finds the first ore of the same kind, not the very piece: with A, B, B and the last B on the
    // enchant cell, the index is 1. A lit ore that was left out above is not found, and the index
    // keeps its default.
    const auto found = std::ranges::find(ores, lit->oreData);
    if (found != ores.end()) material.caseEnchantActiveOreIndex = found - ores.begin();
  }
  return material;
}

const SetOreInfo* gimloMakerStage::OreOnEnchantCell() const {
  return targetGimloCase_->HasBonusEnchant() ? board->OreAt(targetGimloCase_->bEnGrid) : nullptr;
}

void gimloMakerStage::ShowChange() {
  const bool full = CheckFullSetMode();
  gimloStageAtkDisplay->UpdateDisplay(board->Ores());
  gimloStageBonusEnchantDisplay->SetLit(OreOnEnchantCell() != nullptr);
  SetOreImageFullSet(full);
  setGimloOreMenu->ChangeSetOreCount(board->Ores());
  setGimloOreMenu->SetFullSetMode(full);
}

void gimloMakerStage::SetOreImageFullSet(bool full) {
  const SetOreInfo* lit = OreOnEnchantCell();
  for (const SetOreInfo& ore : board->Ores()) {
    // Compares addresses, so of two ores of one kind only the one on the enchant cell glows. The
    // plain material is set as well, which takes the glow off the others when a full board loses
    // an ore.
    ore.image->SetMaterial(full || &ore == lit ? enchantedOreMat : Material());
  }
}

void gimloMakerStage::CountHeld(HeldItems& held) const {
  for (const SetOreInfo& ore : board->Ores()) held.AddOre(ore.oreData->DataID);
  if (const OreData* carried = oreCarrier->CarryOreData()) held.AddOre(carried->DataID);
}

}  // namespace game
