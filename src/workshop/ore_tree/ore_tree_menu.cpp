/*
 * Runs the tree's menu as a hub with sub-screens, of which the hub's buttons open one at a time.
 * Opening a sub-screen hides the hub and takes over the back button; closing it refreshes the hub
 * and gives the button back. Levels, the equipped case and played tutorials are read afresh at
 * these moments, as nothing here listens for changes. The tree outside is updated when the whole
 * menu closes.
 */
#include "workshop/ore_tree/ore_tree_menu.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "engine/text/label.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/items/views/item_views.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/ore_tree/bless_texts.hpp"
#include "workshop/ore_tree/looks/look_parts.hpp"
#include "workshop/ore_tree/looks/ore_tree_look.hpp"

namespace game {
namespace {

constexpr float kTutorialDelay = 1.5f;

bool Played(TutorialName name) { return TutorialManager::TutorialPlayed(name); }

}  // namespace

void OreTreeMenuSub::InitSet(game::buildingMenu_OreTree& menu) { buildingMenu_OreTree = menu; }

void oreTreeLvInfo::UpdateDisplay() {
  const int level = OreBlessData::BlessLvSum();
  lvLocStrEvent->SetVariable("Level", level);
  // Uses the same rank search as the tree outside, so the picture and the real tree change at the
  // same level. Portraits must stand in order of rank, since they are matched by sibling index.
  const int rank = growth->GetTreeGrowthRank(level);
  for (Node* portrait : portraitParent->Children()) {
    portrait->SetActive(portrait->SiblingIndex() == rank);
  }

  const OreTreeCasePtr equipped = OreTreeCaseSetInfo::GetEquippedCase();
  setOb->SetActive(equipped != nullptr);
  notSetOb->SetActive(!equipped);
  // Everything below reads the case, so the panel stops here when none is equipped.
  if (!equipped) return;
  fullSetOb->SetActive(equipped->IsFullSetted());
  caseImage->SetDisplay(*equipped);
  ShowCaseTargets(*targetText, equipped, false);
}

// Devoting opens after the set-ore tutorial and choosing blessings after the new-case one. The
// level can be shared after the devote tutorial, the case after the set-ore one.
void oreTreeButtonLocks::UpdateLocks() {
  SetLock(*devoteOreButton, *devoteOreLock, !Played(TutorialName::OreTreeSetOre));
  SetLock(*setBlessButton, *setBlessLock, !Played(TutorialName::OreTreeGetNewCase));
  lvShareButton->SetActive(Played(TutorialName::OreTreeDevoteOre));
  caseShareButton->SetActive(Played(TutorialName::OreTreeSetOre));
}

void oreTreeButtonLocks::SetLock(CustomButton& button, Node& lock, bool locked) {
  button.SetInteractable(!locked);
  lock.SetActive(locked);
}

void buildingMenu_OreTree::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  // The page must already be built, with its locks component, buttons and screens in place.
  oreTreeButtonLocks_ = GetNode().Require<oreTreeButtonLocks>();
  // Pairs by index, so there must be at least as many screens as buttons, in the same order.
  for (int i = 0; i < buttonParent->ChildCount(); ++i) {
    auto& sub = menuParent->Child(i).Require<OreTreeMenuSub>();
    sub.InitSet(*this);
    buttonParent->Child(i).Require<CustomButton>().OnClickListener.Subscribe(
        this, [this, &sub] { OpenSub(sub); });
  }
}

void buildingMenu_OreTree::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  oreTreeLvInfo->UpdateDisplay();
  TutorialManager::PlayTutorial(TutorialName::OreTreeFirstIntro, kTutorialDelay);
  oreTreeButtonLocks_->UpdateLocks();
}

void buildingMenu_OreTree::CloseMenu() {
  BuildingMenuBase::CloseMenu();
  // Changes made in the sub-screens reach the tree only here.
  oreTreeLook->UpdateWhenCaseChanged();
  playerEquipInfo::Entity().SetEquip(true);
  TutorialManager::PlayTutorial(TutorialName::OreTreeGetNewCase, kTutorialDelay);
}

void buildingMenu_OreTree::SwitchMenu() {
  SetHubActive(!buttonParent->IsActive());
  if (!buttonParent->IsActive()) return;
  // When the hub comes back, whichever sub-screens were left showing are hidden, so that it stands
  // alone.
  for (Node* sub : menuParent->Children()) sub->SetActive(false);
}

void buildingMenu_OreTree::OpenSub(OreTreeMenuSub& sub) {
  SetHubActive(false);
  sub.OpenMenu();
  // The back button now closes this sub-screen instead of the menu. `CloseSub` must revert it, or
  // the button would keep pointing at a closed screen.
  manager->ChangeBackButtonAction([this, &sub] { CloseSub(sub); });
}

void buildingMenu_OreTree::CloseSub(OreTreeMenuSub& sub) {
  oreTreeLvInfo->UpdateDisplay();
  SetHubActive(true);
  sub.CloseMenu();
  manager->RevertBackButtonAction();
  // A tutorial may have been played inside the sub-screen, which can open another button.
  oreTreeButtonLocks_->UpdateLocks();
}

void buildingMenu_OreTree::SetHubActive(bool active) {
  buttonParent->SetActive(active);
  oreTreeLvInfo->GetNode().SetActive(active);
}

}  // namespace game
