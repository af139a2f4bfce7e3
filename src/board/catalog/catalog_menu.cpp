/*
 * Supplies the catalog's texts and locks three of its page buttons. The locks are worked out anew
 * in `OpenMenu`, before the base class opens the menu, so a find made since the last opening
 * counts at the next one.
 */
#include "board/catalog/catalog_menu.hpp"

#include "core/buttons/custom_button.hpp"
#include "state/inventory/ruin_finds.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr auto kTable = "TopMenu_Catalog";

}  // namespace

LocString CatalogText(std::string key) { return LocString(kTable, std::move(key)); }

std::string subBoardMenu_Dictionary::LocTableLabel() const { return kTable; }

void subBoardMenu_Dictionary::OpenMenu() {
  SetButtonUsable(*oreGroupButton, TutorialManager::TutorialPlayed(TutorialName::EnchantGroup));
  SetButtonUsable(*haniwaButton, HasMetHaniwa());
  SetButtonUsable(*totemButton, HasMetTotem());
  SubBoardMenuBase::OpenMenu();
}

}  // namespace game
