/*
 * Lays out the links page as two views under one node: a start view with the link buttons and the
 * version, and a data-move view that stays inactive until the page swaps them. Every button is
 * stored on the page component, which attaches the click actions and hides web links without an
 * address. Captions, notes and two of the addresses come from the same text table.
 */
#include "board/links/links_scene.hpp"

#include "board/links/external_link_page.hpp"
#include "core/kit/buttons.hpp"
#include "core/pause/pause_scene.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/layout.hpp"
#include "state/transfer/transfer_scene.hpp"

namespace game {
namespace {

using namespace kit;

// Five visible links take 5 * 264 + 4 * 16 = 1384 of the column's height.
constexpr float kLinkHeight = 264;
constexpr float kLinkGap = 16;

LocString Say(std::string entry) { return LocString("TopMenu_Settings", std::move(entry)); }

// One entry name yields both texts: "Report" is the caption and "Report_Note" the note below it.
// The width of 0 is left to the column, which stretches its children across.
CustomButton& AddLink(Node& list, std::string name, const std::string& entry, std::string_view icon,
                      std::string_view arrow = "icons/external") {
  Node& face = Panel(list, std::move(name), Sized(0, kLinkHeight), "ui/button_paper").GetNode();
  Picture(face, "icon", Left(36, 10, 140, 140), icon);
  Text(face, "caption", Left(204, 56, 620, 76), Say(entry), kHeading.Size(52).Left());
  Text(face, "note", Left(204, -34, 620, 96), Say(entry + "_Note"),
       kCaption.Align(TextAlign::TopLeft).Wrapped());
  Picture(face, "arrow", Right(36, 10, 80, 80), arrow);
  return face.Add<CustomButtonSink>();
}

// The guide stops 30 above the transfer cards, because its bottom inset is their height plus 30.
// The two therefore keep their distance when kTransferCardsHeight changes.
Node& BuildDataMove(Node& page) {
  Node& view = Box(page, "data_move").SetActive(false);
  Node& guide = Card(view, "guide", Fill(0, 0, 0, kTransferCardsHeight + 30));
  Text(guide, "heading", TopBand(36, 80, 40), Say("MoveData"), kHeading);
  Picture(guide, "from", Top(-250, 140, 220, 220), "icons/phone");
  Picture(guide, "cloud", Top(0, 150, 200, 200), "icons/cloud");
  Picture(guide, "to", Top(250, 140, 220, 220), "icons/phone");
  Text(guide, "steps", Fill(56, 410, 56, 40), Say("MoveData_Steps"), kParagraph.Size(48));
  BuildDataTransfer(view, BottomBand(0, kTransferCardsHeight));
  return view;
}

}  // namespace

subContentsExternalLink& BuildLinksPage(SubBoardMenuBase& menu) {
  Node& node = AddPausePage(menu, "links", Say("Links"), "icons/link");
  auto& page = node.Add<subContentsExternalLink>();
  page.subBoardMenu = menu;
  page.ppLinkLocString = Say("Privacy_Address");
  page.licenseLinkLocString = Say("Licences_Address");

  // The list's bottom inset of 70 clears the version line, which is 56 high, by 14.
  page.startMenu = Box(node, "start");
  // A link without an address is hidden, and the others close up.
  Node& list = Box(*page.startMenu, "list", Fill(0, 0, 0, 70));
  auto& column = list.Add<LinearLayout>(Axis::Vertical, kLinkGap);
  column.stretchAcross = true;
  column.SetAlign({0.5f, 1});
  // The order of these calls is the order of the links in the column.
  page.dataMoveButton =
      AddLink(list, "move_data", "MoveData", "icons/phone", "icons/chevron_right");
  page.reportBugButton = AddLink(list, "report", "Report", "icons/mail");
  page.twitterButton = AddLink(list, "social", "Social", "icons/flag");
  page.ppButton = AddLink(list, "privacy", "Privacy", "icons/lock");
  page.licenseButton = AddLink(list, "licences", "Licences", "icons/document");
  Text(*page.startMenu, "version", BottomBand(0, 56),
       Say("Version").With("Value", Device::ApplicationVersion()), kCaption);

  page.dataMoveMenu = BuildDataMove(node);
  return page;
}

}  // namespace game
