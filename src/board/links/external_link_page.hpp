#pragma once

#include <string>

#include "core/pause/sub_board_menu_contents_base.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {

class CustomButton;
class SubBoardMenuBase;

/// The pause page that leads out of the game: web pages, the error report, and moving the save to
/// another device. An address that the build or the tables leave empty is the server's own page,
/// and a button that has no address even so is hidden.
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

  /// Starts out as the build's setting in every run.
  static std::string& SupportPagesAddress();

  void InitSet() override;
  void OpenWindow() override;
  void CloseWindow() override;
  void SwitchDataMigrationMenuStats() { ShowDataMove(startMenu->IsActive()); }

 private:
  std::string PrivacyAddress() const;
  std::string LicensesAddress() const;
  void ShowLinks();
  void OpenDataMove();
  void ShowDataMove(bool show);
};

}  // namespace game
