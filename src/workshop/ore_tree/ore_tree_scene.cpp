/*
 * Places the tree and its menu in the home base and lays out the hub page. The tree's look is made
 * at once, while the page is built only when the menu is first opened. The page holds a view of
 * the tree with its level, a card for the equipped case, three buttons and their sub-screens. The
 * builders fill the fields of the panel and lock components as they go, and these later update the
 * widgets through them.
 */
#include "workshop/ore_tree/ore_tree_scene.hpp"

#include <fmt/format.h>

#include <array>

#include "base/depth_reward/depth_reward_menu.hpp"
#include "engine/render/canvas.hpp"
#include "state/items/views/item_views.hpp"
#include "state/share/record_share_buttons.hpp"
#include "workshop/ore_tree/devote/devote_scene.hpp"
#include "workshop/ore_tree/looks/look_parts.hpp"
#include "workshop/ore_tree/looks/looks_scene.hpp"
#include "workshop/ore_tree/looks/ore_tree_look.hpp"
#include "workshop/ore_tree/ore_tree_menu.hpp"
#include "workshop/ore_tree/ore_tree_screens.hpp"
#include "workshop/ore_tree/select_bless/select_bless_scene.hpp"
#include "workshop/ore_tree/set_ore/set_ore_scene.hpp"
#include "workshop/ore_tree/unlock/unlock_scene.hpp"

namespace game {
namespace {

using namespace kit;

// From the bottom: the main action, the two other buttons, the case and the view of the tree.
constexpr float kButtonRowHeight = 150;
// Each edge is built on the one below, so changing one height moves everything above it. The case
// begins 170 above the menu button room and the view 582 above it.
constexpr float kCaseBottom = kMenuButtonRoom + kButtonRowHeight + 20;
constexpr float kCaseHeight = 400;
constexpr float kViewBottom = kCaseBottom + kCaseHeight + 12;
constexpr float kGrassHeight = 112;

// Each picture is twice as wide as it is high. Trunk and leaves of one stage get the same height,
// so they cover the same rectangle and fit together.
Image& AddTreePart(Node& portrait, const std::string& name, float height) {
  const Sprite sprite = Sprite::Load("ore_tree/" + name);
  return Picture(portrait, name, Bottom(0, 0, 2 * height, height), sprite);
}

/// One picture for each stage of growth, each a little taller than the last.
void AddPortraits(Node& parent) {
  constexpr std::array kHeights{300.f, 400.f, 470.f, 530.f, 570.f};
  // These five and the last stage below follow the order of the stages in `AddStages`.
  // `oreTreeLvInfo` compares sibling index with rank, so a portrait added, left out or moved here
  // would show the wrong tree.
  for (size_t rank = 0; rank < kHeights.size(); ++rank) {
    Node& portrait = Box(parent, fmt::format("stage_{}", rank));
    AddTreePart(portrait, fmt::format("trunk_{}", rank), kHeights[rank]);
    AddTreePart(portrait, fmt::format("leaves_{}", rank), kHeights[rank]).SetColor(kOreTreeGreen);
  }
  Node& portrait = Box(parent, "last_stage");
  AddTreePart(portrait, "trunk_5", 520);
  // The crown is put together from five copies of one canopy sprite. It is fixed: unlike the real
  // tree, this portrait does not widen with further levels.
  for (Vec2 at : {Vec2(-130, 450), Vec2(130, 450), Vec2(-250, 350), Vec2(250, 350), Vec2(0, 320)}) {
    Picture(portrait, "canopy", Bottom(at.x, at.y, 400, 200), "ore_tree/canopy")
        .SetColor(kOreTreeGreen);
  }
}

/// Returns the share button.
Node& AddTreeView(Node& hub, oreTreeLvInfo& info) {
  Node& frame =
      Plate(hub, "view", Fill(40, kMenuTitleRoom + 4, 40, kViewBottom), "ui/wood_panel").GetNode();
  Node& view = Plate(frame, "sky", Fill(20, 20, 20, 26), "scenery/sky").GetNode();
  // Clips the scenery to the sky plate; the hills and the ground both reach below its lower edge.
  view.Add<RectMask>();
  Picture(view, "cloud", TopRight(120, 130, 260, 160), "scenery/cloud_0");
  Picture(view, "cloud", TopLeft(20, 230, 220, 130), "scenery/cloud_1");
  Picture(view, "hills", Bottom(0, kGrassHeight - 130, 1000, 400), "scenery/hills_near");
  for (const char* layer : {"blocks/normal_00", "blocks/grass"}) {
    // The band starts 16 below the view and is 128 high, so its top edge lies exactly at
    // kGrassHeight.
    Plate(view, "ground", BottomBand(kGrassHeight - 128, 128), layer).SetTiled();
  }
  // Ends 6 below the top of the grass, so the trunks stand in the ground rather than on its edge.
  info.portraitParent = Box(view, "tree", Fill(0, 0, 0, kGrassHeight - 6));
  AddPortraits(*info.portraitParent);

  Node& plate = Plate(view, "level", Bottom(0, 8, 620, 96), "ui/card_gold").GetNode();
  // Level 0 only fills the text until `UpdateDisplay` sets the real one.
  info.lvLocStrEvent = Text(plate, "text", Fill(20, 4, 20, 12),
                            OreTreeText("TreeLevel").With("Level", 0), kOutlined.Size(52));

  auto& share = ShareButton<shareButtonOreTreeLv>(hub, TopRight(40, 16, 130, 130), frame,
                                                  LocString("TwitterShare", "Share_OreTree"));
  // Occupies the same rectangle as the live level text, so it starts inactive to keep the two from
  // overlapping.
  share.lvText = Text(plate, "shared", Fill(20, 4, 20, 12), {}, kOutlined.Size(52));
  share.activeObs = {share.lvText->GetNode().SetActive(false)};
  share.deleteObs = {info.lvLocStrEvent->GetNode()};
  return share.GetNode();
}

void AddEquippedCase(Node& hub, oreTreeLvInfo& info) {
  Node& card = Card(hub, "equipped_case", BottomBand(kCaseBottom, kCaseHeight, 40));
  Text(card, "caption", TopLeft(36, 18, 600, 56), OreTreeText("ActiveBlessings"),
       kCaption.Size(38).Left());
  // This text and the "case" box share the card; `UpdateDisplay` shows one and hides the other.
  info.notSetOb = Text(card, "no_case", Fill(60), OreTreeText("NoCase"), kBody.Wrapped()).GetNode();
  Node& set = Box(card, "case");
  info.setOb = set;
  info.caseImage = BuildOreTreeCaseView(Box(set, "picture", BottomLeft(32, 38, 280, 280)), 280);
  info.targetText = AddTargetText(set, "targets", Fill(336, 84, 28, 30), kBody.Left().Wrapped());
  info.fullSetOb = AddFullSetTag(set, TopRight(28, 20, 240, 56));
}

void AddHubButtons(Node& buttons, oreTreeButtonLocks& locks) {
  // Two buttons 490 wide, centred 255 to either side of the middle, leave a gap of 20 between
  // them.
  const auto place = [](float x) { return Bottom(x, kMenuButtonRoom, 490, kButtonRowHeight); };
  // The order of creation matters: `buildingMenu_OreTree` joins button i to screen i. This button
  // has no lock, so setting ores is open from the start.
  Button(buttons, "open_set_ore", MainActionPlace(),
         {Skin::Green, OreTreeText("SetOre"), "items/ore_tree_case"});
  locks.devoteOreButton = Button(buttons, "open_devote", place(-255),
                                 {Skin::Gold, OreTreeText("Devote"), "icons/ore_tree"});
  locks.devoteOreLock = Lock(locks.devoteOreButton->GetNode());
  locks.setBlessButton = Button(buttons, "open_select_bless", place(255),
                                {Skin::Blue, OreTreeText("SelectBless"), "icons/blessing"});
  locks.setBlessLock = Lock(locks.setBlessButton->GetNode());
}

void BuildMenu(buildingMenu_OreTree& menu, BuildingMenuManager& menus) {
  Node& page = menu.GetNode();
  auto& locks = page.Add<oreTreeButtonLocks>();

  Node& hub = AddTreeScreen(page, "hub", "Name", TutorialName::OreTreeFirstIntro);
  auto& info = hub.Add<oreTreeLvInfo>();
  menu.oreTreeLvInfo = info;
  // Takes the stages from the real tree, so `menu.oreTreeLook` must be set before the page is
  // built.
  info.growth = menu.oreTreeLook->oreTreeLookValue;
  locks.lvShareButton = AddTreeView(hub, info);
  AddEquippedCase(hub, info);

  menu.buttonParent = Box(page, "buttons");
  AddHubButtons(*menu.buttonParent, locks);
  menu.menuParent = Box(page, "screens");
  // The screens must be added in the order of the buttons: set ore, devote, select bless. The
  // share button for the case lives on the first of them but is shown or hidden by the hub's
  // locks.
  locks.caseShareButton = BuildSetOreScreen(*menu.menuParent, menus);
  BuildDevoteScreen(*menu.menuParent, *menu.oreTreeLook);
  BuildSelectBlessScreen(*menu.menuParent, menus);
}

}  // namespace

// The menu is created first because the building is given it, and the look next because the page
// reads it.
void BuildOreTree(const HomeBase& home, const PlayerScene& field) {
  auto& menu = AddMenuPage(home.menus, "ore_tree").Add<buildingMenu_OreTree>();
  auto& building = AddBuilding<building_OreTree>(home, sites::kOreTree, menu);
  menu.oreTreeLook = building.oreTreeLook = BuildOreTreeLook(building);
  // Captured by reference, so the menu and `home.menus` must still exist when the player first
  // opens the page.
  menu.BuildWhenFirstOpened([&menu, &menus = home.menus] { BuildMenu(menu, menus); });
  // The node of this other building is needed for the unlock, so it has to be in the scene before
  // the tree is built.
  const auto* sign = home.buildings.buildingParent->GetBelow<building_DepthReward>();
  BuildOreTreeUnlock(home, field, sign->GetNode(), building);
}

}  // namespace game
