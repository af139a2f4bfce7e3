/*
 * Connects the buttons of the links page to web addresses and swaps the page between its links and
 * the panel that moves a save. An address is worked out anew each time it is needed: a build
 * setting or a localized text comes first, then a page under the support address, and an empty
 * string means there is nothing to open. ShowLinks uses the same lookups to decide which buttons
 * are visible.
 */
#include "board/links/external_link_page.hpp"

#include <fmt/format.h>

#include "board/links/error_report.hpp"
#include "core/build_settings.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/pause/sub_board_menu_base.hpp"
#include "core/pause/sub_board_menu_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/base/run.hpp"
#include "engine/services/desktop.hpp"

namespace game {
namespace {

// The member initializer supplies the build's address; a value written through SupportPagesAddress
// replaces it for later lookups.
struct SupportPages {
  std::string address{build_settings::kSupportPagesAddress};
};

constinit RunStatic<SupportPages> supportPages;

/// The server's page of that name in the selected language; empty when there are none.
std::string SupportPage(std::string_view name) {
  const std::string& address = supportPages->address;
  if (address.empty()) return {};
  const bool japanese = Locale::Selected() == Locale::Japanese();
  // With the support address "A", the name "privacy" gives "A/ja/privacy" in Japanese and
  // "A/en/privacy" in any other language.
  return fmt::format("{}/{}/{}", address, japanese ? "ja" : "en", name);
}

/// `address`, or the server's page when the build or the tables leave it empty.
std::string OrSupportPage(std::string_view address, std::string_view page) {
  return address.empty() ? SupportPage(page) : std::string(address);
}

void OpenPage(const std::string& what, const std::string& address) {
  if (address.empty()) return Log::Info("This build has no address for the " + what);
  OpenUrl(address);
}

std::string ReportForm() {
  const bool japanese = Locale::Selected() == Locale::Japanese();
  return OrSupportPage(
      japanese ? build_settings::kReportFormUrlJapanese : build_settings::kReportFormUrl, "report");
}

std::string ErrorReportAddress() {
  return ErrorReport::Collect().Address(ReportForm(), Locale::Selected() == Locale::Japanese());
}

std::string SocialAddress() { return OrSupportPage(build_settings::kSocialUrl, "news"); }

}  // namespace

std::string& subContentsExternalLink::SupportPagesAddress() { return supportPages->address; }

// The listeners look up their address on the click, so a change of language after this call still
// opens the right page.
void subContentsExternalLink::InitSet() {
  twitterButton->OnClickListener.Subscribe([] { OpenPage("social-media page", SocialAddress()); });
  ppButton->OnClickListener.Subscribe(this,
                                      [this] { OpenPage("privacy policy", PrivacyAddress()); });
  licenseButton->OnClickListener.Subscribe(this,
                                           [this] { OpenPage("licences", LicensesAddress()); });
  reportBugButton->OnClickListener.Subscribe(
      [] { OpenPage("error report", ErrorReportAddress()); });
  dataMoveButton->OnClickListener.Subscribe(this, &subContentsExternalLink::OpenDataMove);
  ShowLinks();
}

// The language or the support address may have changed since the last opening, so the visible
// buttons are worked out again.
void subContentsExternalLink::OpenWindow() {
  SubBoardMenuContentsBase::OpenWindow();
  ShowLinks();
}

std::string subContentsExternalLink::PrivacyAddress() const {
  return OrSupportPage(ppLinkLocString.Resolve(), "privacy");
}

std::string subContentsExternalLink::LicensesAddress() const {
  return OrSupportPage(licenseLinkLocString.Resolve(), "licenses");
}

void subContentsExternalLink::ShowLinks() {
  twitterButton->GetNode().SetActive(!SocialAddress().empty());
  ppButton->GetNode().SetActive(!PrivacyAddress().empty());
  licenseButton->GetNode().SetActive(!LicensesAddress().empty());
  // Testing the form alone is enough, since Address is empty only without one, and it spares
  // collecting a report.
  reportBugButton->GetNode().SetActive(!ReportForm().empty());
}

// Puts the links back, so that the next opening does not start in the panel that moves a save.
void subContentsExternalLink::CloseWindow() {
  SubBoardMenuContentsBase::CloseWindow();
  ShowDataMove(false);
}

// Gives the back button two steps: the first press returns to the links and restores the action
// that closes the page, and the second press closes it.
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
