/*
 * Opens catalog pages from other windows. Each `Open...` method goes to its page through `JumpTo`
 * and then points the page at a record. `ConnectCatalogJumps` puts these methods behind the
 * callbacks of `CatalogJumps`, so callers need not know the page classes.
 */
#include "board/catalog/catalog_jumps.hpp"

#include "board/catalog/enchant_page.hpp"
#include "board/catalog/haniwa_page.hpp"
#include "board/catalog/ore_page.hpp"
#include "board/catalog/totem_page.hpp"
#include "core/pause/sub_board_menu_base.hpp"
#include "core/pause/sub_board_menu_manager.hpp"
#include "core/sound/sound_manager.hpp"

namespace game {
namespace {

void JumpTo(dictionaryContentsBase& page) {
  SoundManager::PlaySubButton();
  SubBoardMenuManager::Entity().JumpToPage(page);
}

// Valid indexes run from 0 to one below the page's record count: with 5 records, 4 passes while 5
// and -1 fail.
bool Lists(const dictionaryContentsBase& page, int index) {
  return index >= 0 && index < page.SlotSum();
}

}  // namespace

void ForceOpenOreBlessDic::OpenOreBlessDic(const OreBlessData* oreBlessData, bool applyFullSet) {
  JumpTo(*oreContents);
  oreContents->MoveToOreBless(oreBlessData, applyFullSet);
}

void ForceOpenTotemDic::OpenTotemDic(std::optional<int> totemIndex) {
  // The check comes before the jump, so a bad index neither plays the sound nor leaves the current
  // window.
  if (totemIndex && !Lists(*totemContents, *totemIndex)) return;
  JumpTo(*totemContents);
  if (totemIndex) totemContents->ForceOpenSlot(*totemIndex);
}

void ForceOpenHaniwaDic::OpenHaniwaDic(const HaniwaDataBase* haniwaDataBase) {
  JumpTo(*haniwaContents);
  haniwaContents->MoveToSlot(haniwaDataBase);
}

void ForceOpenEnchantDic::OpenEnchantDic(int enchantIndex,
                                         std::optional<PreWindowInfo> preWindowInfo) {
  if (!Lists(*enchantContents, enchantIndex)) return;
  JumpTo(*enchantContents);
  enchantContents->ForceOpenSlot(enchantIndex);
  if (!preWindowInfo) return;
  // Set after the jump, so that it applies to the page now open. The window info is copied into
  // the callback, because the parameter is gone by the time the button is pressed.
  SubBoardMenuManager::Entity().ChangeBackButtonAction([pre = *preWindowInfo] {
    FlashChangeWindow(*pre.subBoardMenuBase, *pre.SubBoardMenuContentsBase);
  });
}

void ForceOpenEnchantDic::FlashChangeWindow(SubBoardMenuBase& menu,
                                            SubBoardMenuContentsBase& contents) {
  SubBoardMenuManager& manager = SubBoardMenuManager::Entity();
  // Closing has to come first, or it would also close the menu opened on the next line. The page
  // comes last, as it belongs to that menu.
  manager.ForceCloseAllMenu();
  manager.OpenMenu(menu, 0);
  menu.OpenSubContents(contents);
}

void ConnectCatalogJumps() {
  CatalogJumps& jumps = CatalogJumps::Current();
  // The callbacks look up the scene entity when called, not now, so they hold no reference to a
  // particular catalog.
  jumps.OpenEnchantDic = [](int id, std::optional<PreWindowInfo> back) {
    ForceOpenEnchantDic::Entity().OpenEnchantDic(id, back);
  };
  jumps.OpenOreBlessDic = [](const OreBlessData* bless, bool applyFullSet) {
    ForceOpenOreBlessDic::Entity().OpenOreBlessDic(bless, applyFullSet);
  };
  jumps.OpenTotemDic = [](std::optional<int> id) { ForceOpenTotemDic::Entity().OpenTotemDic(id); };
  jumps.OpenHaniwaDic = [](const HaniwaDataBase* part) {
    ForceOpenHaniwaDic::Entity().OpenHaniwaDic(part);
  };
}

}  // namespace game
