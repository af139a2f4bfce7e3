/*
 * Builds the smith's page and connects its parts: the start screen with picture, level card and
 * buttons, the sub-menus, and the building that opens the page. BuildSmith creates the menu
 * component first, and the helpers then fill in its references while they lay out the nodes. Every
 * function button is paired with its sub-menu in smithMenus, the list that the menu's InitSet
 * later walks to subscribe the clicks. The six functions in the grid start locked, and their locks
 * are returned to the caller; the main button for making gimlos has no lock.
 */
#include "base/smith/smith_scene.hpp"

#include "base/buildings/buildings_scene.hpp"
#include "base/equip/building_menu_equip.hpp"
#include "base/smith/alchemy/alchemy_scene.hpp"
#include "base/smith/bench/bench_scene.hpp"
#include "base/smith/cases/cases_scene.hpp"
#include "base/smith/depth_func_button.hpp"
#include "base/smith/forge_scene.hpp"
#include "base/smith/maker/maker_scene.hpp"
#include "base/smith/recycle/recycle_scene.hpp"
#include "base/smith/smith_building.hpp"
#include "base/smith/smith_fire_icon.hpp"
#include "base/smith/smith_menu.hpp"
#include "base/smith/smith_menu_base.hpp"
#include "base/smith/smith_texts.hpp"
#include "core/buttons/button_companions.hpp"
#include "core/kit/buttons.hpp"
#include "core/kit/surfaces.hpp"
#include "engine/render/canvas.hpp"
#include "engine/tween/animator/animator.hpp"
#include "menu/framework/menu_scene.hpp"

namespace game {
namespace {

using namespace kit;

// The start screen is stacked from the bottom; the picture takes what is left.
constexpr float kMargin = 40;
constexpr float kFunctionsHeight = 540;
// The heights add up from the bottom: the card starts 560 above kMenuButtonRoom, and the picture
// ends 286 above that, at kMenuButtonRoom + 846. Changing one height moves everything over it.
constexpr float kCardBottom = kMenuButtonRoom + kFunctionsHeight + 20;
constexpr float kCardHeight = 270;
constexpr float kPictureBottom = kCardBottom + kCardHeight + 16;

// A sub-menu plays its own sound, which depends on whether it opens.
constexpr auto kSilent = CustomButton::ButtonSoundType::None;

// Shows a scaled-down forge without its hammer, and over it the hammer count and the notice about
// missing cases. UpdateSmithInfo later sets the count and decides whether the notice is visible.
void AddPicture(buildingMenu_Smith& menu) {
  Node& frame =
      Box(*menu.startObjs, "picture", Fill(kMargin, kMenuTitleRoom + 10, kMargin, kPictureBottom));
  Plate(frame, "frame", Fill(), "ui/wood_panel");
  Node& view = Box(frame, "view", Fill(20, 20, 20, 28));
  view.Add<RectMask>();
  const Forge forge = BuildForge(view);
  forge.node.SetScale(0.48f).SetPosition({0, 110});
  forge.hammer.GetNode().SetActive(false);

  menu.hammerCountLocStrEvent = Counter(frame, "hammers", TopLeft(36, 36, 250, 80), "items/hammer");
  // The variable "Count" must exist in this text, because UpdateSmithInfo changes only the
  // variable; 0 stands until then.
  menu.hammerCountLocStrEvent->SetText(SmithText("HammerCount").With("Count", 0));

  Node& notice = Plate(frame, "no_case", BottomBand(44, 84, 40), "ui/plate_dark").GetNode();
  Text(notice, "text", Fill(20, 4, 20, 4), SmithText("NoCase"), kOutlined.Size(38).Tint(kGold));
  menu.dontHaveGimloCaseOb = notice;
}

void AddLevelCard(buildingMenu_Smith& menu) {
  Node& card = Card(*menu.startObjs, "level_card", BottomBand(kCardBottom, kCardHeight, kMargin));

  Node& flame = Picture(card, "flame", TopLeft(30, 34, 140, 140), "items/smith_fire").GetNode();
  auto& icon = flame.Add<smithFireIcon>();
  icon.fireRTM = flame;
  icon.countText = Text(flame, "count", BottomRight(0, 0, 90, 50), {}, kOutlined);

  Text(card, "caption", TopLeft(190, 22, 360, 48), SmithText("Level"), kCaption.Left());
  // This label and the one for the chances stay empty until UpdateSmithInfo writes them.
  menu.lvText = Text(card, "level", TopLeft(190, 64, 360, 120), {}, kHeading.Size(96).Left());

  Node& bar = Box(card, "exp", BottomLeft(36, 34, 520, 46));
  for (int i = 0; i < smithLevelInfo::RequiredExp; ++i) {
    const Place step = Column(i, smithLevelInfo::RequiredExp, 8);
    // The array has exactly RequiredExp places, so this loop leaves no empty reference for
    // SetExpBar to trip over.
    menu.lvExpBarObs[i] = Bar(bar, "pip", step, kGold).GetNode();
  }

  Node& well = Well(card, "chances", Fill(590, 24, 26, 32));
  Text(well, "caption", TopBand(12, 50, 12), SmithText("Chances"), kCaption);
  menu.lvEffectText = Text(well, "value", Fill(40, 62, 80, 12), {}, kBody.Size(52).Right());
}

/// A locked button in the two columns of functions; `key` names its texts.
depthFuncButton& AddFunction(buildingMenu_Smith& menu, Node& grid, smithMenuBase& function,
                             const std::string& key, std::string_view icon) {
  // Read before the new cell is added, so it is the number of cells already there. The fourth
  // function gets index 3: row 3 / 2 = 1, column 3 % 2 = 1. Three rows of two hold six functions;
  // a seventh would need another row.
  const int index = grid.ChildCount();
  Node& cell = Box(grid, "cell", Row(index / 2, 3, 12));
  CustomButton& button = Button(cell, "open_" + function.GetNode().Name(), Column(index % 2, 2, 16),
                                {.skin = Skin::Paper, .sound = kSilent});
  Node& face = button.GetNode();
  Picture(face, "icon", Left(22, 10, 100, 100), icon);
  Text(face, "name", Fill(134, 16, 16, 92), SmithText(key), kBody.Size(44).Left());
  Text(face, "hint", Fill(134, 80, 14, 36), SmithText(key + "_Hint"), kCaption.Size(32).Left());
  menu.smithMenus.push_back({button, function});

  auto& lock = face.Add<depthFuncButton>();
  lock.lockImageOb = Lock(face);
  // What is still to come stays readable: a thin veil, and the padlock on the icon's corner.
  const auto& veil = lock.lockImageOb->Require<buttonLock>();
  veil.overlay->Require<Image>().SetAlpha(0.35f);
  Left(62, -22, 68, 68).ApplyTo(*veil.padlock);
  button.autoSetLooks = false;
  // The button starts disabled, and the returned lock is what the caller keeps to unlock it later.
  button.SetInteractable(false);
  return lock;
}

// Places the smith's building on the home base, tied to this menu, with a red plate for the case
// limit. Both numbers on the plate are placeholders here.
void AddSmithy(const HomeBase& home, buildingMenu_Smith& menu) {
  auto& smithy = AddBuilding<building_Smith>(home, sites::kSmith, menu);
  smithy.buildingManager = home.buildings;
  Label& notice = AddBuildingPlate(smithy, "case_limit",
                                   SmithText("CaseOver").With("Current", 0).With("Max", 0));
  notice.SetColor(kRed);
  smithy.gimlocaseOverText = notice;
  smithy.gimlocaseOverOb = notice.GetNode().Parent();
  smithy.gimlocaseOverOb->SetPosition(smithy.gimlocaseOverOb->Position() + Vec2(0, 30));
}

}  // namespace

// The order matters: startObjs has to exist before the picture and the card are added to it, and
// buttonParent before the buttons. The sub-menus are built on the page and not inside startObjs,
// so hiding the start screen does not hide the sub-menu that replaces it.
SmithScene BuildSmith(const HomeBase& home, buildingMenu_Equip& equipMenu) {
  Node& page = AddMenuPage(home.menus, "smith");
  auto& menu = page.Add<buildingMenu_Smith>();
  menu.buildingMenu_Equip = equipMenu;
  menu.getExpSound = AudioClip::Load("effects/get_exp");
  menu.lvUpSound = AudioClip::Load("effects/level_up");

  menu.startObjs = Box(page, "start");
  AddMenuTitle(*menu.startObjs, SmithText("Name"));
  AddPicture(menu);
  AddLevelCard(menu);

  // One parent for the main button and the grid, so that the experience animation can shrink and
  // restore them together.
  menu.buttonParent =
      Box(*menu.startObjs, "buttons", BottomBand(0, kMenuButtonRoom + kFunctionsHeight));
  CustomButton& create =
      Button(*menu.buttonParent, "open_maker", MainActionPlace(),
             {.text = SmithText("Create"), .icon = "icons/anvil", .sound = kSilent});
  menu.smithMenus.push_back({create, BuildGimloMaker(page, home.menus)});
  AddSmithy(home, menu);

  Node& grid = Box(*menu.buttonParent, "functions", TopBand(0, kFunctionsHeight, kMargin));
  const auto add = [&](smithMenuBase& function, const char* key, std::string_view icon) {
    return Ref(AddFunction(menu, grid, function, key, icon));
  };
  // A braced list is evaluated from left to right, and AddFunction places each button by the
  // number already there, so the order here is the order on screen: recycle is top left,
  // createCase top right, combine bottom right. Reordering the fields of SmithScene would move the
  // buttons too.
  return {.menu = menu,
          .recycle = add(BuildRecycle(page, home.menus), "Recycle", "icons/recycle"),
          .createCase = add(BuildCreateCase(page), "Case", "items/gimlo_case"),
          .oreToCase = add(BuildOreToCase(page), "OreToCase", "items/gimlo_case_enchanted"),
          .alchemy = add(BuildAlchemy(page), "Alchemy", "icons/alchemy"),
          .reinforce = add(BuildReinforce(page, home.menus), "Reinforce", "icons/reinforce"),
          .combine = add(BuildCombine(page, home.menus), "Combine", "icons/combine")};
}

}  // namespace game
