/*
 * Moves the player between the start screen, a content's main screen and its list by switching
 * nodes on and off. Each step also sets what the back button does, so the two must change
 * together.
 */
#include "workshop/haniwa/haniwa_screens.hpp"

#include "core/kit/buttons.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "menu/lists/item_lists.hpp"
#include "workshop/haniwa/haniwa_menu.hpp"

namespace game {
namespace {

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
  for (const Ref<Node>& node : nodes) node->SetActive(active);
}

}  // namespace

void HaniwaMenuMain::InitSet() {
  // Found by searching upwards, so the screen must already stand below the menu's node.
  buildingMenu_ = GetNode().GetAbove<buildingMenu_Haniwa>();
  subMenu->InitSet();
}

void HaniwaMenuMain::OpenMenu() {
  GetNode().SetActive(true);
  SetAllActive(buildingMenu_->startObjs, false);
  // Calls the virtual CloseMenu, so an override runs on the way back as well.
  Manager().ChangeBackButtonAction([this] { CloseMenu(); });
}

void HaniwaMenuMain::CloseMenu() {
  GetNode().SetActive(false);
  SetAllActive(buildingMenu_->startObjs, true);
  Manager().RevertBackButtonAction();
}

BuildingMenuManager& HaniwaMenuMain::Manager() const { return *buildingMenu_->manager; }

void HaniwaMenuSub::InitSet() {
  mainMenu_ = GetNode().GetAbove<HaniwaMenuMain>();
  decideButton->OnClickListener.Subscribe(this, &HaniwaMenuSub::OnClickDecide);
}

void HaniwaMenuSub::OpenMenu() {
  GetNode().SetActive(true);
  SetAllActive(mainMenu_->mainObjs, false);
  mainMenu_->Manager().ChangeBackButtonAction([this] { CloseMenu(); });
  bagHaniwaList->OpenList(
      *listParent, [this] { SlotSelected(); }, [this] { SlotUnselected(); }, true,
      GetInListConditions());
  // Puts the decide button into its state for no choice, as it may still show the one from the
  // last visit.
  SlotUnselected();
}

void HaniwaMenuSub::CloseMenu() {
  bagHaniwaList->CloseList();
  GetNode().SetActive(false);
  SetAllActive(mainMenu_->mainObjs, true);
  // The list replaced the main screen's back action, so it is set again here; reverting is left to
  // the main screen's own CloseMenu.
  mainMenu_->Manager().ChangeBackButtonAction([this] { mainMenu_->CloseMenu(); });
}

HaniwaPtr HaniwaMenuSub::Picked() const { return bagHaniwaList->GetSelectedInfo(); }

void HaniwaMenuSub::ShowDecideButton(bool shown, const LocString& caption) {
  decideButton->GetNode().SetActive(shown);
  kit::CaptionOf(*decideButton).SetText(caption);
}

}  // namespace game
