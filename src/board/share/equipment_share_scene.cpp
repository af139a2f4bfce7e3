/*
 * Builds the haniwa share button together with its hidden picture, a wooden plate with a title and
 * two slot panels. Each panel stacks a filled, an empty and a locked card in the same place, and
 * shareSetHaniwa::SetDisplay later chooses between them.
 */
#include "board/share/equipment_share_scene.hpp"

#include "menu/cards/cards_scene.hpp"

namespace game {
namespace {

using namespace kit;

shareSetHaniwa& BuildSlot(Node& picture, HaniwaSetInfo::SlotIndex slot, float top) {
  Node& node = Box(picture, "slot", TopBand(top, kHaniwaCardHeight, 30));
  auto& panel = node.Add<shareSetHaniwa>();
  panel.slotIndex = slot;
  panel.haniwaSlotDisplay = BuildHaniwaCard(node, "card", Fill());
  // The filled and empty cards start hidden, leaving the lock in view until the first SetDisplay.
  // The lock is built last so that it lies on top.
  panel.setOb = panel.haniwaSlotDisplay->GetNode().SetActive(false);
  panel.unsetOb = BuildEmptyHaniwaCard(node, "empty", false).SetActive(false);
  panel.lockOb = BuildEmptyHaniwaCard(node, "locked", true);
  return panel;
}

}  // namespace

shareButtonHaniwa& BuildHaniwaShareButton(Node& parent, const Place& place, Node& window) {
  Node& picture = Plate(window, "share_picture", Center(0, 0, 960, 790), "ui/wood_backdrop")
                      .SetTiled()
                      .GetNode()
                      .SetActive(false);
  TitlePlate(picture, LocString("TwitterShare", "AppName"), Top(0, 24, 640, 120));
  auto& button = ShareButton<shareButtonHaniwa>(parent, place, picture,
                                                LocString("TwitterShare", "Share_Haniwa"));
  // The picture was built inactive; this list tells the button which nodes belong to the share.
  button.activeObs = {picture};
  button.shareSetHaniwa0 = BuildSlot(picture, HaniwaSetInfo::SlotIndex::Zero, 166);
  // The slots start 304 apart, so a kHaniwaCardHeight above that would make them overlap.
  button.shareSetHaniwa1 = BuildSlot(picture, HaniwaSetInfo::SlotIndex::One, 470);
  return button;
}

Node& BuildEmptyHaniwaCard(Node& parent, std::string name, bool locked) {
  Node& card = Panel(parent, std::move(name), Fill(), "ui/card_dim").GetNode();
  if (locked) {
    Picture(card, "padlock", Center(0, 4, 150, 150), "icons/lock");
  } else {
    Picture(card, "icon", Center(0, 44, 140, 140), "icons/haniwa").SetAlpha(0.45f);
    Text(card, "text", Center(0, -70, 800, 70), LocString("TopMenu_Item", "Haniwa_Empty"),
         kHeading.Size(48).Tint(kWood));
  }
  return card;
}

}  // namespace game
