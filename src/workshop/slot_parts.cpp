/*
 * Builds small overlay pieces from the kit's boxes, pictures and texts.
 */
#include "workshop/slot_parts.hpp"

namespace game {

using namespace kit;

Node& AddTapArea(Node& parent, std::string name, const Place& place) {
  return Box(parent, std::move(name), place).Add<Image>(Sprite(), kClear).GetNode();
}

// Fills the whole parent and is returned so that the caller can switch it on and off as the slot's
// lock state.
Node& AddUpgradeLock(Node& parent, Words hint) {
  Node& cover = Panel(parent, "locked", Fill(), "ui/card_dim").GetNode();
  Picture(cover, "padlock", Center(0, 50, 150, 150), "icons/lock");
  Text(cover, "hint", Center(0, -74, 860, 70), std::move(hint), kBody.Size(40));
  return cover;
}

// `slotIndex` counts from 0, so index 0 shows "1".
void AddSlotNumber(Node& card, int slotIndex) {
  Image& disc = Picture(card, "number", TopLeft(-14, -16, 84, 84), "ui/circle_inked");
  Text(disc.SetColor(kRed).GetNode(), "text", Fill(0, 0, 0, 4), std::to_string(slotIndex + 1),
       kOutlined);
}

}  // namespace game
