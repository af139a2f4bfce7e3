/*
 * Switches between the hub and its two screens and decides which tutorials to offer on the way in
 * and out. InitSet connects every entrance to OpenSub, which hides the hub and puts CloseSub on
 * the back button. CloseSub undoes this and refreshes the hub, whose amulet or locks may have
 * changed meanwhile.
 */
#include "workshop/amulet/building_menu_amulet.hpp"

#include "core/buttons/custom_button.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/amulet/amulet_hub.hpp"
#include "workshop/amulet/amulet_sub_menus.hpp"
#include "workshop/amulet/stage/amulet_stage.hpp"

namespace game {
namespace {

constexpr int kAmuletsForCatalogHint = 5;

bool Played(TutorialName name) { return TutorialManager::TutorialPlayed(name); }

/// Only a player who set chips before there were help chips needs to be told what has changed.
void AnnounceHelpChips() {
  if (Played(TutorialName::AmuletNewHelpSystem)) return;
  if (!Played(TutorialName::AmuletSetOre)) {
    // Counts as told without being shown, so that a newcomer does not get it later, once chips
    // have been set.
    TutorialManager::TutorialPlayed(TutorialName::AmuletNewHelpSystem) = true;
    return;
  }
  TutorialManager::PlayTutorial(TutorialName::AmuletNewHelpSystem, 1);
  TutorialManager::TutorialPlayed(TutorialName::AmuletRotateOre) = true;
  *AmuletMenu::amuletStage::forcePlayHelpChipTuto = true;
}

void PointToCatalog() {
  // With AmuletOreMat played, the hint is marked as done and not shown.
  if (Played(TutorialName::AmuletOreMat)) {
    TutorialManager::TutorialPlayed(TutorialName::AmuletGoDic) = true;
  } else if (GeneralBagAmulet::GetContentsSum() >= kAmuletsForCatalogHint &&
             Played(TutorialName::AmuletHelpChip) && Played(TutorialName::AmuletStatsGrid)) {
    TutorialManager::PlayTutorial(TutorialName::AmuletGoDic, 1.3f);
  }
}

}  // namespace

void buildingMenu_Amulet::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  amuletCurrentInfo->InitSet();
  for (const Entrance& entrance : entrances) {
    entrance.sub->InitSet(*this);
    // Copies the entrance's sub, because the loop's reference is gone by the time of a click.
    entrance.button->OnClickListener.Subscribe(this, [this, sub = entrance.sub] { OpenSub(*sub); });
  }
}

void buildingMenu_Amulet::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  amuletCurrentInfo->UpdateDisplay();
  TutorialManager::PlayTutorial(TutorialName::AmuletFirstIntro, 1.5f);
  amuletButtonLocks->UpdateLocks();
  AnnounceHelpChips();
}

void buildingMenu_Amulet::CloseMenu() {
  BuildingMenuBase::CloseMenu();
  playerEquipInfo::Entity().SetEquip(true);
  const AmuletPtr worn = AmuletSetInfo::EquippedAmuletInfo();
  // An amulet without set chips does not bring up this tutorial, nor does wearing none.
  if (worn && !worn->setOreStatsList.empty()) {
    TutorialManager::PlayTutorial(TutorialName::AmuletGetNew, 1.5f);
  }
  PointToCatalog();
}

void buildingMenu_Amulet::OnChangeLocale(Locale /*locale*/) { amuletCurrentInfo->UpdateDisplay(); }

void buildingMenu_Amulet::OpenSub(AmuletMenuSub& sub) {
  buttonParent->SetActive(false);
  amuletCurrentInfo->GetNode().SetActive(false);
  sub.OpenMenu();
  // From here back leads to the hub instead of out of the menu, until CloseSub reverts it.
  manager->ChangeBackButtonAction([this, &sub] { CloseSub(sub); });
}

void buildingMenu_Amulet::CloseSub(AmuletMenuSub& sub) {
  buttonParent->SetActive(true);
  amuletCurrentInfo->UpdateDisplay();
  amuletCurrentInfo->GetNode().SetActive(true);
  sub.CloseMenu();
  manager->RevertBackButtonAction();
  // The AmuletSetOre tutorial may have been played on the screen just left, which lifts the locks.
  amuletButtonLocks->UpdateLocks();
}

}  // namespace game
