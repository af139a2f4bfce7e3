#pragma once

#include "core/pause/sub_board_menu_contents_base.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {

class CustomButton;
class SubBoardMenuBase;

/// The pause page that leads out of the game: web pages, the error report, and moving the save to
/// another device. A button whose address is empty only writes that to the log.
class subContentsExternalLink : public SubBoardMenuContentsBase {
 public:
  Ref<CustomButton> twitterButton;
  Ref<CustomButton> ppButton;
  Ref<CustomButton> licenseButton;
  Ref<CustomButton> dataMoveButton;
  Ref<CustomButton> reportBugButton;
  Ref<SubBoardMenuBase> subBoardMenu;
  Ref<Node> startMenu;
  /// Takes the links' place, and fills the page; the panels that move a save are built in it.
  Ref<Node> dataMoveMenu;
  /// Their texts are addresses, so that each language can have its own page.
  LocString ppLinkLocString;
  LocString licenseLinkLocString;

  void InitSet() override;
  void CloseWindow() override;
  void SwitchDataMigrationMenuStats() { ShowDataMove(startMenu->IsActive()); }

 private:
  void OpenDataMove();
  void ShowDataMove(bool show);
};

}  // namespace game
