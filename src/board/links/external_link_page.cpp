#include "board/links/external_link_page.hpp"

#include "board/links/error_report.hpp"
#include "core/build_settings.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/pause/sub_board_menu_base.hpp"
#include "core/pause/sub_board_menu_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/services/desktop.hpp"

namespace game {
namespace {

void OpenPage(const std::string& what, const std::string& address) {
  if (address.empty()) return Log::Info("This build has no address for the " + what);
  OpenUrl(address);
}

void OpenErrorReport() {
  const bool japanese = Locale::Selected() == Locale::Japanese();
  const std::string_view form =
      japanese ? build_settings::kReportFormUrlJapanese : build_settings::kReportFormUrl;
  OpenPage("error report", ErrorReport::Collect().Address(form, japanese));
}

}  // namespace

void subContentsExternalLink::InitSet() {
  twitterButton->OnClickListener.Subscribe(
      [] { OpenPage("social-media page", std::string(build_settings::kSocialUrl)); });
  ppButton->OnClickListener.Subscribe(
      this, [this] { OpenPage("privacy policy", ppLinkLocString.Resolve()); });
  licenseButton->OnClickListener.Subscribe(
      this, [this] { OpenPage("licences", licenseLinkLocString.Resolve()); });
  reportBugButton->OnClickListener.Subscribe(OpenErrorReport);
  dataMoveButton->OnClickListener.Subscribe(this, &subContentsExternalLink::OpenDataMove);
}

void subContentsExternalLink::CloseWindow() {
  SubBoardMenuContentsBase::CloseWindow();
  ShowDataMove(false);
}

void subContentsExternalLink::OpenDataMove() {
  ShowDataMove(true);
  SubBoardMenuManager::Entity().ChangeBackButtonAction([this] {
    ShowDataMove(false);
    SubBoardMenuManager::Entity().ChangeBackButtonAction(
        [menu = subBoardMenu] { menu->CloseSubContents(); });
  });
}

void subContentsExternalLink::ShowDataMove(bool show) {
  startMenu->SetActive(!show);
  dataMoveMenu->SetActive(show);
}

}  // namespace game
