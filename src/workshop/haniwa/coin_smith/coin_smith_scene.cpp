/*
 * Builds the coin smith's nodes and ties their labels and buttons to the components that fill
 * them. BuildCoinSmith creates the menu, lets one helper build each part of the screen, and adds
 * the pick screen at the end. The target and the enchant plate are stacked from the top, the purse
 * and the button keep to the bottom, and the candidates take the space between. Texts that depend
 * on a haniwa start out empty, since the menu and its displays write them.
 */
#include "workshop/haniwa/coin_smith/coin_smith_scene.hpp"

#include "core/buttons/long_press_button_text.hpp"
#include "core/kit/buttons.hpp"
#include "core/links/catalog_links.hpp"
#include "core/widgets/value_anim_text.hpp"
#include "menu/cards/cards_scene.hpp"
#include "menu/cards/haniwa_slot_display.hpp"
#include "menu/framework/menu_scene.hpp"
#include "workshop/haniwa/coin_smith/coin_smith_displays.hpp"
#include "workshop/haniwa/coin_smith/coin_smith_menu.hpp"
#include "workshop/haniwa/haniwa_parts.hpp"
#include "workshop/slot_parts.hpp"

namespace game {
namespace {

using namespace kit;

// Each top builds on the one before, so a change to the card height or a gap moves everything
// beneath it. The candidates' card starts from the same sums and shrinks to fit.
constexpr float kTargetTop = kMenuTitleRoom + 10;
constexpr float kEnchantTop = kTargetTop + kHaniwaCardHeight + 14;
constexpr float kEnchantHeight = 270;
constexpr float kPurseHeight = 100;

coinSmithHaniwaTarget& BuildTarget(Node& area) {
  auto& target = area.Add<coinSmithHaniwaTarget>();
  target.haniwaSlotDisplay = BuildHaniwaCard(area, "card", Fill());
  Node& card = target.haniwaSlotDisplay->GetNode();
  // The badge hangs on the card and so vanishes with it. SetDisplay later changes only the
  // variable, which is why the text has to be given here with "Count" already in it.
  target.changeCountLocStrEvent =
      AddCardBadge(card, "changes", BottomRight(24, 36, 260, 52), kWood,
                   LocString("DataList", "ChangeCount").With("Count", 0));
  Picture(card, "swap", Right(30, 10, 64, 64), "icons/swap").SetColor(kGold);
  // Added to the area and not to the card: SetDisplay hides the card just when the prompt has to
  // show, and a child would go with it.
  target.notSetOb = AddChoosePrompt(area, HaniwaText("ChooseEnchanted"));
  return target;
}

Label& BuildEnchantPlate(Node& screen) {
  Node& plate =
      Plate(screen, "enchant", TopBand(kEnchantTop, kEnchantHeight, 30), "ui/card_gold").GetNode();
  Label& name = Text(plate, "name", Fill(40, 90, 40, 40), {}, kHeading.Size(84));
  name.GetNode().Add<ForceOpenEnchantDicText>();
  Text(plate, "caption", TopBand(26, 60), HaniwaText("BonusEnchant"), kCaption.Size(40));
  return name;
}

coinSmithHaniwaEnchaList& BuildCandidates(Node& screen) {
  // The bottom inset leaves room for the menu buttons, the purse and a gap of 10, so the card ends
  // above the purse.
  const Place place =
      Fill(30, kEnchantTop + kEnchantHeight + 14, 30, kMenuButtonRoom + kPurseHeight + 10);
  Node& card = Card(screen, "candidates", place);
  auto& list = card.Add<coinSmithHaniwaEnchaList>();
  Text(card, "caption", TopBand(24, 64, 36), HaniwaText("Candidates"), kBody.Size(46));
  Text(card, "group_caption", TopLeft(44, 100, 300, 60), HaniwaText("OreGroup"),
       kCaption.Size(38).Left());
  list.groupsText = Text(card, "groups", TopRight(44, 100, 600, 60), {}, kBody.Right());
  // The insets of the well clear its neighbours: the group row ends at 100 + 60 = 160 and the well
  // starts at 172, while the note reaches 34 + 56 = 90 from the bottom and the well stops at 100.
  list.enchasText =
      Text(Well(card, "well", Fill(32, 172, 32, 100)), "names", Fill(20), {}, kBody.Size(54));
  list.enchasText->SetLineSpacing(10).GetNode().Add<ForceOpenEnchantDicText>();
  Text(card, "note", BottomBand(34, 56, 36), HaniwaText("CandidatesNote"), kCaption);
  return list;
}

coinSmithHaniwaAction& BuildAction(Node& screen) {
  auto& action = screen.Add<coinSmithHaniwaAction>();
  Label& purse = Counter(screen, "purse", BottomRight(40, kMenuButtonRoom - 4, 460, kPurseHeight),
                         "items/ruin_coin");
  action.coinText = purse.GetNode().Add<ValueAnimText>();
  // The button fills a box of its own because SetButtonActive scales the button's parent. Put
  // straight on the screen, it would shrink the whole screen with it.
  action.actionButton =
      LongPressButton(Box(screen, "reroll_holder", MainActionPlace()), "reroll", Fill(),
                      {.text = HaniwaText("CoinSmith"), .icon = "icons/reroll"});
  action.buttonText = action.actionButton->GetNode().Require<longPressButtonText>();
  // The price text asks for its coin as sprite 0, which is looked up in the caption's icon sheet.
  CaptionOf(*action.actionButton).SetIcons(IconSheet::Named("ruinCoin"));
  return action;
}

}  // namespace

coinSmithHaniwaMenu& BuildCoinSmith(Node& page, BuildingMenuManager& menus) {
  auto& menu =
      AddHaniwaContent(page, "coin_smith", HaniwaText("CoinSmith")).Add<coinSmithHaniwaMenu>();
  // InitSet uses the tap area and the action button, and SetTargetHaniwa uses all three displays
  // and the enchant text, so these references must be filled before the menu is first set up or
  // opened.
  Node& screen = AddMainScreen(menu);
  menu.tapArea = AddTapArea(screen, "target", TopBand(kTargetTop, kHaniwaCardHeight, 30));
  // Built inside the tap area, so card and prompt alike lie where a tap opens the list.
  menu.coinSmithHaniwaTarget = BuildTarget(*menu.tapArea);
  menu.enchaText = BuildEnchantPlate(screen);
  menu.coinSmithHaniwaEnchaList = BuildCandidates(screen);
  menu.coinSmithHaniwaAction = BuildAction(screen);
  // These play in turn during a change: at the payment, at each shuffle step and at the reveal.
  menu.coinSound = AudioClip::Load("effects/shop");
  menu.selectSound = AudioClip::Load("effects/count_tick");
  menu.actionSound = AudioClip::Load("effects/enchant");
  AddPickScreen<coinSmithHaniwaSubMenu>(menu, menus).selectLocString = HaniwaText("Select");
  return menu;
}

}  // namespace game
