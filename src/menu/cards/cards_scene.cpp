/*
 * Builds the node trees of the gimlo and haniwa cards and of the favourite button. Each card
 * builder adds the display component to the card's node, then stores the pictures and labels it
 * creates in that component's fields. The builders only lay things out: texts made with {} stay
 * blank until the display's UpdateDisplay runs, so a card needs that call before it shows an item.
 */
#include "menu/cards/cards_scene.hpp"

#include "core/links/catalog_links.hpp"
#include "state/items/views/item_panels_scene.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

using namespace kit;

LocString CardText(std::string key) { return LocString("DataList", std::move(key)); }

}  // namespace

// Returns the label, not the plate. Code that hides a badge must therefore go to the label's
// parent, or the coloured plate stays visible.
Label& AddCardBadge(Node& card, std::string name, const Place& place, Color color, Words words) {
  Node& badge = Plate(card, std::move(name), place, "ui/rounded_small", color).GetNode();
  return Text(badge, "text", Fill(10, 0, 10, 2), std::move(words), kOutlined.Size(32));
}

Label& AddPresetBadge(Node& card, const Place& place) {
  // Rich text is off so that a preset's name appears literally, even if it contains something like
  // a size tag.
  return AddCardBadge(card, "preset", place, kBlue).SetRichText(false);
}

gimloSlotDisplay& BuildGimloCard(Node& parent, std::string name, const Place& place) {
  Node& card = Card(parent, std::move(name), place);
  auto& display = card.Add<gimloSlotDisplay>();
  Node& well = Well(card, "picture", Left(22, 4, 196, 198));
  display.gimloImage = BuildGimloView(Box(well, "gimlo", Top(0, 10, 140, 140)), 140);
  display.stars = BuildGimloRankView(Box(well, "rank", Bottom(0, 10, 175, 35)), 35);

  Text(card, "attack_caption", TopLeft(240, 16, 200, 42), CardText("Attack"),
       kCaption.Size(32).Left());
  display.atkText = Text(card, "attack", TopLeft(240, 52, 200, 72), {}, kHeading.Size(60).Left());
  Text(card, "cost_caption", TopLeft(450, 16, 180, 42), CardText("Cost"), kCaption.Size(32).Left());
  display.gimloCostComponent = BuildGimloCost(Box(card, "cost", TopLeft(446, 64, 180, 50)), 50);
  // The empty Value keeps the sentence complete until UpdateDisplay puts the enchant list in its
  // place.
  display.enchaText = Text(card, "enchants", Fill(240, 128, 26, 26),
                           CardText("Value").With("Value", ""), kBody.Size(36).Left().Wrapped());
  display.enchaText->SetLineSpacing(-25).GetNode().Add<ForceOpenEnchantDicText>();

  // The two 1s are only starting values; UpdateDisplay replaces them when the gimlo is equipped.
  display.equipText = AddCardBadge(card, "equipped", TopRight(22, 20, 220, 48), kGreen,
                                   CardText("GimloEquipped").With("value0", 1).With("value1", 1));
  // Holds the whole badge, so switching it off hides the plate along with its text.
  display.equipOb = display.equipText->GetNode().Parent();
  display.mysetText = AddPresetBadge(card, TopRight(22, 74, 220, 48));
  return display;
}

haniwaSlotDisplay& BuildHaniwaCard(Node& parent, std::string name, const Place& place) {
  constexpr float kTextLeft = 250;
  const TextStyle line = kBody.Size(36).Left();
  Node& card = Card(parent, std::move(name), place);
  auto& display = card.Add<haniwaSlotDisplay>();
  display.picture = BuildHaniwaView(Well(card, "picture", Left(22, 4, 210, 238)), 200);

  Node& heading = Box(card, "heading", TopBand(18, 72));
  // The right inset of 290 keeps long names off the level caption, whose far edge is 232 + 54 =
  // 286 from the right.
  display.nameText = Text(heading, "name", Fill(kTextLeft, 0, 290, 0), {}, kBody.Size(46).Left());
  Text(heading, "level_caption", Right(232, -4, 54, 50), CardText("Lv"), kCaption.Right());
  display.levelText = Text(heading, "level", Right(20, 0, 204, 72), {}, kHeading.Left());
  display.stats0Text = Text(card, "head_stat", TopLeft(kTextLeft, 94, 460, 52), {}, line);
  display.stats1Text = Text(card, "body_stat", TopLeft(kTextLeft, 148, 460, 52), {}, line);
  display.enchaText = Text(card, "enchant", TopLeft(kTextLeft, 202, 460, 54),
                           CardText("BonusEnchant").With("Value", ""), line);
  display.enchaText->GetNode().Add<ForceOpenEnchantDicText>();
  return display;
}

gimlocaseFavButton& BuildGimloCaseFavButton(Node& parent, const Place& place) {
  infoFavComponent& toggle = BuildFavouriteToggle(parent, place);
  // Sits on the same node as the toggle it drives.
  auto& button = toggle.GetNode().Add<gimlocaseFavButton>();
  button.toggle = toggle;
  return button;
}

}  // namespace game
