/*
 * Builds the node tree of a totem card, with the portrait, level and count on the left and the
 * texts on the right. It stores each changing part in the totemStatsDisplay on the card's node,
 * whose SetDisplay fills them in.
 */
#include "menu/cards/totem_card_scene.hpp"

#include "core/kit/surfaces.hpp"
#include "core/links/catalog_links.hpp"

namespace game {

totemStatsDisplay& BuildTotemCard(Node& parent, std::string name, const kit::Place& place) {
  using namespace kit;
  Node& card = Card(parent, std::move(name), place);
  auto& display = card.Add<totemStatsDisplay>();

  Node& portrait = Box(card, "portrait", Left(28, 4, 240, 350));
  Node& well = Well(portrait, "well", TopBand(0, 240));
  display.totemImage = Picture(well, "totem", Fill(24));
  // The negative insets let the level icon hang over the corner of the well.
  display.lvImage = Picture(well, "level", BottomRight(-14, -14, 96, 96));
  Text(portrait, "caption", TopBand(250, 42), LocString("Cards", "Totem_Owned"), kCaption);
  display.getCountText = Text(portrait, "count", BottomBand(0, 60), {}, kHeading.Size(50));

  Node& words = Box(card, "words", Fill(296, 26, 32, 34));
  display.nameLocStrEvent = Text(words, "name", TopBand(0, 72), {}, kHeading.Left());
  // The insets of 82 and 70 leave room for the name band of 72 above and the enchant band of 64
  // below.
  display.detailLocStrEvent = Text(words, "detail", Fill(0, 82, 0, 70), {}, kParagraph.Size(36));
  display.enchaLocStrEvent = Text(words, "enchant", BottomBand(0, 64), {}, kBody.Left());
  display.detailLocStrEvent->GetNode().Add<ForceOpenEnchantDicText>();
  display.enchaLocStrEvent->GetNode().Add<ForceOpenEnchantDicText>();
  display.notSetOb =
      Text(words, "not_set", Fill(), LocString("Cards", "Totem_NotSet"), kHeading.Tint(kWood))
          .GetNode();
  return display;
}

}  // namespace game
