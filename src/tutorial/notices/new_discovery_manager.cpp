/*
 * Carries a discovery from the notice queue to the window. It waits in the queue as a bare number
 * and flag, and is looked up in the ore or enchant list only when its turn comes. Open then fills
 * the matching body and starts a routine that runs the shared frame steps.
 */
#include "tutorial/notices/new_discovery_manager.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "tutorial/notices/new_discovery_contents.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"

namespace game {

void NewDiscoveryManager::PlayDiscovery(int dataID, bool isOre) {
  ScreenTopNoticeManager::Entity().SetAnimInList(DiscoveryAnimInfo{dataID, isOre});
}

void NewDiscoveryManager::RealPlayDiscovery(DiscoveryAnimInfo info) {
  if (info.isOre) {
    Open(*OreDataList::Get(info.dataID));
  } else {
    Open(*EnchantDataList::Get(info.dataID));
  }
}

void NewDiscoveryManager::Open(const OreData& oreData) {
  newDiscoveryOre->Open(oreData);
  StartRoutine(OpenWindow(titleOre));
}

void NewDiscoveryManager::Open(const EnchantData& enchant) {
  newDiscoveryEnchant->Open(enchant);
  StartRoutine(OpenWindow(titleEncha));
}

void NewDiscoveryManager::TestOre() { Open(*OreDataList::Entity().GetRandomElement()); }

void NewDiscoveryManager::TestEnchant() {
  if (enchantData) PlayDiscovery(enchantData->DataID, false);
}

Routine NewDiscoveryManager::OpenWindow(Ref<Node> titleOb) {
  co_await Pause();
  // Both titles go off first, because the last discovery may have been of the other kind.
  titleOre->SetActive(false);
  titleEncha->SetActive(false);
  titleOb->SetActive(true);
  co_await Appear();
  co_await RealSeconds(1);
  co_await StayUntilClosed();
  newDiscoveryOre->Close();
  newDiscoveryEnchant->Close();
  // Must stay last: it can start the next discovery at once, and a Close after it would hide the
  // body just filled for that one.
  Release();
}

}  // namespace game
