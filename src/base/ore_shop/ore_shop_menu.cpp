/*
 * Passes the menu's life cycle on to the bag, the counter and the amount button. Closing the menu
 * makes the stage return unsold ores to the bag.
 */
#include "base/ore_shop/ore_shop_menu.hpp"

#include "base/ore_shop/ore_shop_bag.hpp"
#include "base/ore_shop/ore_shop_stage.hpp"
#include "base/shop_parts/amount_button.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

void buildingMenu_OreShop::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  oreShopBag->InitSet();
  oreShopStage->InitSet();
  oreShopNumButton->InitSet();
}

void buildingMenu_OreShop::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  oreShopBag->Open();
  oreShopStage->Open();
  // This comes after the bag's Open, which brings the slots' active states up to date.
  if (oreShopBag->HaveActiveSlot()) TutorialManager::PlayTutorial(TutorialName::OreShop, 1);
}

void buildingMenu_OreShop::CloseMenu() {
  BuildingMenuBase::CloseMenu();
  oreShopStage->Close();
}

}  // namespace game
