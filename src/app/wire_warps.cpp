/*
 * Connects the warps and the pause board to services and to each other through callbacks, so that
 * neither has to know who does the work. The callbacks look up the ads, review and player
 * singletons when they run, not when they are wired.
 */
#include "app/wire_warps.hpp"

#include "base/buildings/building_sites.hpp"
#include "board/board_scene.hpp"
#include "board/item/item_menu.hpp"
#include "board/services/ads_manager.hpp"
#include "board/services/ads_unit.hpp"
#include "board/services/review_requester.hpp"
#include "player/player_manager.hpp"
#include "player/warp/warp_machine_creator.hpp"
#include "state/startup/game_manager.hpp"

namespace game {

void ConnectWarps(warpMachineCreator& warps, GameManager& game, const BoardScene& board) {
  warps.homeColumn = sites::kWarp.column;
  // Assigns the whole set at once, so a service left out of this list would fall back to its
  // default.
  warps.services = {
      .IsAdReady = [] { return AdsManager::Entity().adsInterstitial->IsReady(); },
      .PauseGameSave = [game = Ref(game)] { game->PauseGameSave(); },
      .ShowIntAd =
          [](Action after) { AdsManager::Entity().adsInterstitial->ShowIntAd(std::move(after)); },
      .RequestReview =
          [](Action after) { ReviewRequester::Entity().RequestReview(std::move(after)); }};
  board.items.settingWarp->warpHome = [warps = Ref(warps)](Action afterFade) {
    warps->WarpPlayer(warpMachineCreator::GroundWarpPos(), std::move(afterFade), true);
  };
  // The surface is row 0 and digging goes down into negative rows: y = 0 counts as home, y = -1
  // does not.
  board.items.settingWarp->atHome = [] { return PlayerManager::Entity().playerPos.y >= 0; };
}

}  // namespace game
