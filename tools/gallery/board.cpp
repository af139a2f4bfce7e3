/*
 * Takes pictures of the board and the menus opened from it: items, settings, links, manual save,
 * the map, and the first launch. The scenarios tap through the menus as a player would, so every
 * page that is opened has to be left again before the next control on the board can be reached.
 * States that are hard to reach by tapping are set directly, on the panel or in the save data.
 */
#include "board/save/manual_save.hpp"
#include "core/share/share_button.hpp"
#include "gallery.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/game_manager.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/equip_samples.hpp"

namespace game {
namespace {

const GalleryScenario kItems("board_items", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    GeneralBagCoin::AddCoin(12480);
    EquipSampleCompanions();
    // CurrentLv gives a reference, so this assignment changes the stored level itself.
    UpgradeInfo::CurrentLv(UpgradeInfo::UpgradeType::EquipSlot) = 2;
    EquipGimlo(131, 4, {Enchant("DigPowerUp", 2), {3, 1}, {9, 1}, {14, 1}, {20, 1}});
  });
  gallery.Wait(1);
  gallery.Shot("surface");
  OpenPauseMenu(gallery, "items");
  gallery.Shot("menu");
  gallery.Tap("pause/open_gimlo");
  gallery.Shot("enchants");
  gallery.Tap("pause/gimlo/switch");
  gallery.Wait(0.3f);
  gallery.Shot("stats");
  PressPauseBack(gallery);
  gallery.Tap("pause/open_haniwa");
  gallery.Shot("haniwa");
  gallery.Tap("pause/haniwa/share");
  gallery.Wait(0.4f);
  gallery.Shot("shared");
  auto& share = gallery.Find<shareButton>("pause/haniwa/share");
  // Picture mode is switched on by hand to show the layout that is shared. It has to be switched
  // off with the same node and button, or the menu would stay in that layout for the steps that
  // follow.
  ShareManager::SetObjsSSMode(true, share.GetNode(), share);
  gallery.Shot("shared_picture");
  ShareManager::SetObjsSSMode(false, share.GetNode(), share);
  // The toast must be gone first, or it could show in the pictures that follow.
  gallery.WaitUntilGone("services/toast");
  PressPauseBack(gallery);
  gallery.Tap("pause/open_totem");
  gallery.Shot("totems");
  // The first press leaves the totem page and the second closes the menu, which must be gone
  // before digging.
  PressPauseBack(gallery);
  PressPauseBack(gallery);
  gallery.DigDown(2);
  gallery.TapWhenReady("board/pull");
  OpenPauseMenu(gallery, "items");
  gallery.Shot("menu_underground");
  gallery.Hold("warp_home/warp", 1.2f);
  gallery.Wait(2.2f);
  gallery.Shot("ad");
  gallery.Tap("ad/skip");
  gallery.Wait(0.2f);
  gallery.Shot("ad_skipped");
});

const GalleryScenario kSettings("board_settings", [](Gallery& gallery) {
  gallery.StartPastTutorials();
  OpenPauseMenu(gallery, "settings");
  for (const std::string tab : {"tab_0", "tab_1", "tab_2"}) {
    gallery.Tap("settings/tabs/" + tab);
    gallery.Wait(0.3f);
    gallery.Shot(tab);
  }
  gallery.Tap("pause/open_links");
  gallery.Shot("links");
  gallery.Tap("links/move_data");
  gallery.Shot("move_data");
  // Three pages are open on top of each other, the settings, the links and the data move, and each
  // press closes one.
  for (int press = 0; press < 3; ++press) PressPauseBack(gallery);
  gallery.Tap("board/save");
  gallery.Wait(0.3f);
  gallery.Shot("save");
  gallery.Tap("manual_save/yes");
  // The busy and done states are waited for by name, since the time that a save takes is not
  // fixed.
  gallery.WaitUntilShown("manual_save/busy");
  gallery.Shot("saving");
  gallery.WaitUntilShown("manual_save/done");
  gallery.Shot("saved");
  auto& panel = gallery.Find<manualSaveActionPanel>("manual_save/panel");
  // The save above succeeded, so the failure is shown by switching the panel's slot directly. The
  // end slot is then put back, because the close button tapped next belongs to the finished state.
  panel.ActivateSlot(*panel.failedOb);
  gallery.Shot("save_failed");
  panel.ActivateSlot(*panel.endOb);
  gallery.Tap("manual_save/done/close");
  gallery.WaitUntilGone("manual_save/panel");
  GameManager::Entity().GetNode().SetActive(false);
  gallery.Tap("board/save");
  gallery.TapWhenReady("manual_save/yes");
  gallery.Shot("save_after_move");
});

const GalleryScenario kFirstLaunch("board_first_launch", [](Gallery& gallery) {
  // StartPastTutorials is not used here, so the notices of a new game appear and have to be
  // dismissed, once after landing and again after digging.
  gallery.StartGame();
  gallery.Wait(2);
  gallery.DismissNotices();
  gallery.WaitUntilShown("bar/coins");
  gallery.Wait(1);
  gallery.Shot("landed");
  gallery.DigDown(2);
  gallery.DismissNotices();
  gallery.Wait(1);
  gallery.Shot("rope");
});

const GalleryScenario kGround("board_ground", [](Gallery& gallery) {
  gallery.StartPastTutorials([] { EquipGimlo(9999, 0); });
  gallery.DigDown(8);
  gallery.Go(Direction::Right, 5);
  gallery.Shot("rope");
  gallery.Tap("board/pull");
  gallery.Wait(0.55f);
  gallery.Shot("pulled");
  // The lists are replaced before the menu opens, so that the map has a warp machine and a mark to
  // show.
  StageManager::CurrentGroundOtherSaveData().warpMachinePosList = {{0, -6}};
  StageManager::CurrentGroundOtherSaveData().mapMarkPosList = {{-1, -2}};
  OpenPauseMenu(gallery, "items");
  gallery.Shot("locked_pages");
  gallery.Tap("pause/open_map");
  gallery.Shot("map");
});

}  // namespace
}  // namespace game
