/*
 * Builds the alchemy screen and connects its nodes to alchemyOreMenu. The home box holds the two
 * displays and the action button, while the list is a separate box that starts hidden. Each
 * display gets three boxes over the same card, one for each state, and alchemyOreDisplay shows one
 * at a time.
 */
#include "base/smith/alchemy/alchemy_scene.hpp"

#include "base/smith/alchemy/alchemy_ore_menu.hpp"
#include "base/smith/smith_screens.hpp"
#include "base/smith/smith_texts.hpp"
#include "core/kit/surfaces.hpp"
#include "engine/ui/button.hpp"
#include "menu/framework/menu_scene.hpp"

namespace game {
namespace {

using namespace kit;
using Sound = CustomButton::ButtonSoundType;

alchemyOreDisplay& AddDisplay(Node& parent, std::string name, float y, LocString caption) {
  Node& card = Card(parent, std::move(name), Center(0, y, 1000, 520));
  card.Add<engine::Button>().pressedGraphic = card.Require<Image>();
  auto& display = card.Add<alchemyOreDisplay>();
  Text(card, "caption", TopBand(22, 70, 40), std::move(caption), kHeading.Tint(kWood).Left());
  // The states share these two places, so picture and words stay put when the state changes. The
  // words start at 430, clear of the picture, which ends at 40 + 360 = 400.
  const Place picture = BottomLeft(40, 48, 360, 360);
  const Place words = Fill(430, 112, 40, 48);
  Plate(card, "niche", picture, "ui/grid_board");

  Node& disabled = Box(card, "disabled");
  Picture(Box(disabled, "picture", picture), "lock", Sized(150, 150), "icons/lock");
  Text(disabled, "text", words, SmithText("Alchemy_Wait"), kBody.Tint(kWood).Wrapped());

  Node& empty = Box(card, "empty");
  Picture(Box(empty, "picture", picture), "plus", Sized(150, 150), "icons/plus");
  Text(empty, "text", words, SmithText("Alchemy_Choose"), kBody.Size(48).Wrapped());

  Node& set = Box(card, "set");
  display.oreImage = Picture(Box(set, "picture", picture), "ore", Sized(220, 220));
  Node& figures = Box(set, "figures", words);
  display.groupText = Figure(figures, "group", TopBand(20, 140, 20), SmithText("Create_InfoType"));
  display.countText =
      Text(figures, "count", BottomBand(20, 150, 20), {}, kHeading.Size(110).Left());

  // The order must be that of DisplayStats: Disable, Empty, SetOre.
  display.statsObs = {disabled, empty, set};
  return display;
}

alchemyOreList& AddList(Node& screen) {
  constexpr float kTabsHeight = 120;
  Node& node = Box(screen, "list", Fill(40, kMenuTitleRoom + 10, 40, kMenuButtonRoom));
  auto& list = node.SetActive(false).Add<alchemyOreList>();
  list.tabOnSprite = Sprite::Load("ui/tab_on");
  list.tabOffSprite = Sprite::Load("ui/tab_off");
  Node& tabs = Box(node, "tabs", TopBand(0, kTabsHeight, 30));
  // `index` is both the column and the position in sortButtons, so it has to match the order of
  // kOreTypes: 0 for metals, 1 for gems.
  const auto addTab = [&](int index, std::string name, std::string key) {
    Node& tab = Panel(tabs, std::move(name), Column(index, 2, 10), "ui/tab_off").GetNode();
    Text(tab, "caption", Fill(16, 10, 16, 14), SmithText(std::move(key)), kOutlined);
    auto& button = tab.Add<CustomButton>();
    button.buttonSoundType = Sound::Sub;
    // UpdateList changes the sprites of the tabs itself, by the type that is shown.
    button.autoSetLooks = false;
    list.sortButtons[index] = button;
  };
  addTab(0, "metals", "Alchemy_Metal");
  addTab(1, "gems", "Alchemy_Gem");
  // The list starts at 114, so its top edge lies 6 under the end of the tabs.
  list.slots = AddOrePickList(node, Fill(0, kTabsHeight - 6, 0, 0), SmithText("Create_NoOre"));
  return list;
}

}  // namespace

smithMenuBase& BuildAlchemy(Node& page) {
  Node& screen = AddSmithScreen(page, "alchemy", "Alchemy");
  AddHelpButton(screen, TutorialName::AlchemyOre);
  auto& menu = screen.Add<alchemyOreMenu>();
  Node& home = Box(screen, "home");
  menu.homeWindow = home;

  // The displays are 520 high and centred at 390 and -390, so they end at 130 and -130 and leave
  // 260 between them for the flask and the arrow.
  Node& room = Box(home, "exchange", Fill(0, kMenuTitleRoom, 0, kMenuButtonRoom));
  menu.fromOreDisplay = AddDisplay(room, "from", 390, SmithText("Alchemy_From"));
  Picture(room, "flask", Center(-90, 0, 170, 170), "icons/alchemy");
  Picture(room, "arrow", Center(90, 0, 150, 150), "icons/arrow_down");
  menu.toOreDisplay = AddDisplay(room, "to", -390, SmithText("Alchemy_To"));

  // The button is silent because OnClickAction plays actionSound, and does so only when the
  // exchange goes through.
  menu.actionButton = kit::Button(home, "transmute", MainActionPlace(),
                                  {.text = SmithText("Alchemy_Do"), .sound = Sound::None});
  menu.actionSound = AudioClip::Load("effects/alchemy");
  // The list hangs on the screen and not on `home`, which is hidden while the list is open and
  // would hide it too.
  menu.alchemyOreList = AddList(screen);
  return menu;
}

}  // namespace game
