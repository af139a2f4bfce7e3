/*
 * Ties the ore list, the detail card and the window for raising all blessings to one selection,
 * selectedOre_, which is null while nothing is picked. Clicks on slots go through OnClickSlot,
 * which selects, switches or unselects. While the devote button is held, each DevoteOre call pays
 * for one level and refreshes what shows it. Leaving the screen drops the selection and updates
 * oreTreeLook.
 */
#include "workshop/ore_tree/devote/devote_ore_menu.hpp"

#include "core/buttons/long_press_button.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/ore_tree/devote/devote_ore_all_window.hpp"
#include "workshop/ore_tree/devote/devote_ore_detail.hpp"
#include "workshop/ore_tree/devote/devote_ore_list.hpp"
#include "workshop/ore_tree/devote/devotion.hpp"
#include "workshop/ore_tree/looks/ore_tree_look.hpp"

namespace game {

void devoteOreMenu::InitSet(game::buildingMenu_OreTree& menu) {
  OreTreeMenuSub::InitSet(menu);
  devoteOreList->InitSet();
  devoteOreList->OnClickSlotListener.Subscribe(this, &devoteOreMenu::OnClickSlot);
  devoteOreDetail->InitSet();
  devoteButton->OnLongPressListener.Subscribe(this, &devoteOreMenu::DevoteOre);
  devoteOreAllWindow->Set();
  // The window subscribed its own Close in Set, just above. This second listener brings the list
  // and the detail up to date with levels raised in the window.
  devoteOreAllWindow->closeButton->OnClickListener.Subscribe(this, [this] {
    devoteOreList->UpdateList();
    if (selectedOre_) UpdateSelection();
  });
}

void devoteOreMenu::OpenMenu() {
  OreTreeMenuSub::OpenMenu();
  devoteOreList->UpdateList();
  devoteOreAllWindow->UpdateButtonText();
  TutorialManager::PlayTutorial(TutorialName::OreTreeDevoteOre, 1);
}

void devoteOreMenu::CloseMenu() {
  OreTreeMenuSub::CloseMenu();
  if (selectedOre_) SetUnselectMode(false);
  oreTreeLook->SetValue();
}

void devoteOreMenu::OnClickSlot(int oreId) {
  const OreData* ore = OreDataList::Get(oreId);
  if (ore == selectedOre_) return SetUnselectMode(true);
  // The old slot is released without a sound, so that only the select sound plays.
  if (selectedOre_) SetUnselectMode(false);
  SetSelectMode(ore);
}

void devoteOreMenu::SetSelectMode(const OreData* oreData) {
  selectedOre_ = oreData;
  devoteOreList->GetSlot(oreData->DataID).SetSelected(true);
  devoteOreDetail->SetActive(oreData);
  devoteOreList->SetPos(true);
  // SetPos has to come first, as it gives the list the smaller area that this tests against.
  devoteOreList->KeepInView(oreData->DataID);
  devoteButton->SetInteractable(JudgeOreBlessLvUpable(SelectedBless()));
  SoundManager::PlayOneShot(SoundList::Entity().selectList);
}

void devoteOreMenu::SetUnselectMode(bool playSound) {
  // Needs a selection: selectedOre_ is read before it is cleared, so callers make sure that there
  // is one.
  devoteOreList->GetSlot(selectedOre_->DataID).SetSelected(false);
  selectedOre_ = nullptr;
  devoteOreDetail->SetDeactive();
  devoteOreList->SetPos(false);
  devoteButton->SetInteractable(false);
  if (playSound) SoundManager::PlayOneShot(SoundList::Entity().unselectList);
}

void devoteOreMenu::DevoteOre() {
  if (!selectedOre_ || !JudgeOreBlessLvUpable(SelectedBless())) return;
  const OreBlessData* bless = SelectedBless();
  // Asked before the raise. At level 9 with an interval of 5 the answer is 1, as the value rises
  // at 10; after the raise it would be 5.
  const bool valueRises = LevelsToNextRise(bless->CurrentLv(), bless->valuePlusInterval) == 1;
  RaiseBless(bless);

  devoteOreSlot& slot = devoteOreList->GetSlot(bless->DataID);
  slot.UpdateSlot();
  slot.AnimLvText();
  UpdateSelection();
  SoundManager::PlayOneShot(valueRises ? lvupSoundInterval : lvupSoundNormal);
  devoteOreAllWindow->UpdateButtonText();
  if (OreTreeCaseSetInfo::JudgeBlessIsActive(bless)) playerEquipInfo::Entity().SetEquip(false);
  // Paying may have used up the stock, which turns the button off; the held press is then ended as
  // well.
  if (!devoteButton->Interactable()) devoteButton->ForceStopPress();
}

const OreBlessData* devoteOreMenu::SelectedBless() const {
  return OreBlessDataList::Get(selectedOre_->DataID);
}

void devoteOreMenu::UpdateSelection() {
  devoteOreDetail->UpdateDisplay(selectedOre_);
  devoteButton->SetInteractable(JudgeOreBlessLvUpable(SelectedBless()));
}

}  // namespace game
