/*
 * Runs the page that trades a watched ad for ghosts. OpenMenu picks which of the three action
 * objects to show, a long press starts the ad, and the ad's callback spends one use and drops the
 * ghosts. The remaining uses live in the save data of the other ruin, which both the display and
 * the spending go through.
 */
#include "base/big_grave/big_grave_menu.hpp"

#include "board/services/ads_manager.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/player_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kGhostInterval = 0.2f;

}  // namespace

void buildingMenu_BigGrave::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  actionButton->OnLongPressListener.Subscribe(this, &buildingMenu_BigGrave::OnPressButton);
}

void buildingMenu_BigGrave::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  countLocStrEvent->SetVariable("Count", adGhostCount());
  Stats stats = AdsManager::Entity().adsReward->IsReady() ? Stats::Usable : Stats::nowLoad;
  // Comes last so that it overrides the ad's state: with no uses left, a ready ad still shows
  // `noCount`.
  if (adGhostCount() <= 0) stats = Stats::noCount;
  // The index is read as a Stats value, so `actionObs` must keep the order of that enum.
  for (size_t i = 0; i < actionObs.size(); ++i)
    actionObs[i]->SetActive(static_cast<Stats>(i) == stats);
}

void buildingMenu_BigGrave::OnPressButton() {
  SoundManager::PlayButton();
  // The menu closes either way, but an ad that was not watched to its reward costs no use.
  AdsManager::Entity().adsReward->ShowRewardAd([this](bool watched) {
    if (watched) CallGhosts();
    manager->CloseMenu();
  });
}

// Returns a reference, so the decrement in CallGhosts changes the save data itself.
int& buildingMenu_BigGrave::adGhostCount() {
  return SaveManager::saveDataGroundOtherRuin->adGhostCount;
}

// Does not test the count: OpenMenu shows the button only while it is above zero. Ghosts of rank
// 0, 1 and 2 fall after 0, 0.2 and 0.4 seconds.
void buildingMenu_BigGrave::CallGhosts() {
  --adGhostCount();
  for (int rank = 0; rank < kGhostRankCount; ++rank) {
    DelayedCall(*this, kGhostInterval * static_cast<float>(rank), [rank] {
      // The position is read when each ghost drops, so later ones follow a player who has moved.
      DropItemCreator::DropGhost(PlayerManager::Entity().playerPos + Cell(0, 1),
                                 static_cast<GhostRank>(rank));
    });
  }
}

}  // namespace game
