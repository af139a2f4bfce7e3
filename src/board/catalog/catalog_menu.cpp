#include "board/catalog/catalog_menu.hpp"

#include "core/buttons/custom_button.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr auto kTable = "TopMenu_Catalog";

bool AnyGot(const std::vector<int>& counts) {
  return std::ranges::any_of(counts, [](int count) { return count > 0; });
}

}  // namespace

LocString CatalogText(std::string key) { return LocString(kTable, std::move(key)); }

std::string subBoardMenu_Dictionary::LocTableLabel() const { return kTable; }

void subBoardMenu_Dictionary::OpenMenu() {
  const SaveDataRuin& ruin = *SaveManager::saveDataRuin;
  SetButtonUsable(*oreGroupButton, TutorialManager::TutorialPlayed(TutorialName::EnchantGroup));
  SetButtonUsable(*haniwaButton, AnyGot(ruin.GetHaniwaBody) || AnyGot(ruin.GetHaniwaHead));
  SetButtonUsable(*totemButton, AnyGot(ruin.totemCounts));
  SubBoardMenuBase::OpenMenu();
}

}  // namespace game
