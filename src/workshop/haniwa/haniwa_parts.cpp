/*
 * Builds the pieces that the contents share, so that each one has the same title, main box and
 * list layout. The nodes are only made and linked here; the screens' InitSet connects the clicks
 * later and relies on these links.
 */
#include "workshop/haniwa/haniwa_parts.hpp"

#include "core/kit/buttons.hpp"
#include "menu/framework/menu_scene.hpp"
#include "menu/lists/item_lists.hpp"
#include "menu/lists/lists_scene.hpp"

namespace game {

using namespace kit;

LocString HaniwaText(std::string key) { return LocString("Building_Haniwa", std::move(key)); }

Node& AddHaniwaContent(Node& page, std::string name, LocString title) {
  // Starts hidden, since the start screen comes first; HaniwaMenuMain::OpenMenu shows it.
  Node& content = Box(page, std::move(name)).SetActive(false);
  AddMenuTitle(content, std::move(title));
  return content;
}

Node& AddMainScreen(HaniwaMenuMain& main) {
  // Registered in mainObjs so that it disappears while the list is open.
  return *main.mainObjs.emplace_back(Box(main.GetNode(), "main"));
}

void DressPickScreen(HaniwaMenuSub& sub, HaniwaMenuMain& main, BuildingMenuManager& menus,
                     float below) {
  main.subMenu = sub;
  sub.bagHaniwaList = SharedHaniwaList(menus);
  sub.listParent = AddListParent(sub.GetNode(), 0, below);
  // Has no click sound, which leaves it to OnClickDecide to play one that fits the choice.
  sub.decideButton =
      Button(sub.GetNode(), "choose", MainActionPlace(),
             {.text = HaniwaText("Select"), .sound = CustomButton::ButtonSoundType::None});
}

Node& AddChoosePrompt(Node& parent, LocString prompt) {
  Node& card = Plate(parent, "empty", Fill(), "ui/card_dim").GetNode();
  Node& icon = Picture(card, "icon", Center(0, 50, 150, 150), "icons/haniwa").GetNode();
  Picture(icon, "plus", BottomRight(-36, 0, 72, 72), "icons/plus").SetColor(kGreen);
  Text(card, "text", Center(0, -74, 900, 70), std::move(prompt), kBody.Size(44));
  return card;
}

}  // namespace game
