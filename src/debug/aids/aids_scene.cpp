/*
 * Registers buttons in the developer panel that drive screens and widgets of the scene by hand.
 * Four functions, one for each area of the game, add their tools to the group that AddScreenAids
 * receives. Registering looks nothing up: a SceneAid searches for its objects when a button is
 * pressed, so a class can be listed before the scene holds one. The SceneAid objects here are
 * short-lived; their buttons refer to the settings kept in the group.
 */
#include "base/buildings/building_base.hpp"
#include "base/depth_reward/depth_reward_info.hpp"
#include "base/depth_reward/depth_reward_parts.hpp"
#include "base/smith/smith_fire_icon.hpp"
#include "base/storage/building_menu_storage.hpp"
#include "board/catalog/catalog_page.hpp"
#include "board/links/external_link_page.hpp"
#include "board/save/manual_save.hpp"
#include "board/top/top_menu.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/pause/sub_board_menu_base.hpp"
#include "core/share/share_button.hpp"
#include "debug/aids/scene_aid.hpp"
#include "debug/tool_groups.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/world_order.hpp"
#include "menu/framework/building_menu_base.hpp"
#include "menu/framework/building_menu_sub_window.hpp"
#include "player/crossing/in_ground_uis.hpp"
#include "player/crossing/player_ground_in_out_checker.hpp"
#include "player/hud/bag/get_item_display.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "state/transfer/move_data_action_panel.hpp"
#include "tutorial/notices/new_discovery_manager.hpp"
#include "tutorial/pages/parts/table_parts.hpp"
#include "tutorial/window/tutorial.hpp"
#include "tutorial/window/tutorial_window.hpp"
#include "workshop/ore_tree/ore_tree_menu.hpp"
#include "workshop/ore_tree/set_ore/set_ore_menu.hpp"

namespace game {
namespace {

// The item display gets it opaque; the walk-in areas thin it with kAreaAlpha.
constexpr Color kRed{1, 0, 0, 1};
constexpr float kAreaAlpha = 0.3f;
constexpr float kAreaHeight = 4;

template <class T>
void AddSwitchStats(ToolGroup& group, const std::string& name) {
  // A pointer to a member function without parameters fits std::function<void(T&)>, so no lambda
  // is needed.
  SceneAid<T>(group, name).Button("SwitchStats", &T::SwitchStats);
}

/// A building menu that has not been opened yet is built first, as its first opening would.
template <std::derived_from<BuildingMenuBase> T>
void AddMenuAid(ToolGroup& group, const std::string& name, std::string button, void (T::*aid)()) {
  SceneAid<T>(group, name).Button(std::move(button), [aid](T& menu) {
    // The manager is dereferenced, so the menu must already have one when the button is pressed.
    menu.Build(*menu.manager);
    (menu.*aid)();
  });
}

// IsBuildingOpen is asked a second time after the renderer has been set. Check what it reads
// before swapping the two statements or storing one answer for both.
void SwitchBuiltLook(BuildingBase& building) {
  building.modelSRenderer->SetEnabled(!building.IsBuildingOpen());
  building.placeholder->SetActive(!building.IsBuildingOpen());
}

// Marks the span of each shown building with a translucent box. The boxes are placed once, when
// this runs, and do not follow a building that moves or opens later.
void BuildWalkInAreas(Node& node, ToolControls&) {
  for (const BuildingBase* building : Scene::FindAll<BuildingBase>()) {
    if (!building->GetNode().IsShown()) continue;
    const auto start = static_cast<float>(building->AreaPosStart);
    const auto end = static_cast<float>(building->AreaPosEnd);
    // Both end cells count in full: from -2 to 3 the centre is 0.5 and the width 6, so the box
    // reaches from -2.5 to 3.5 around the building.
    node.AddChild("area")
        .SetPosition(building->GetNode().WorldPosition() + Vec2{(start + end) / 2, 0})
        .Add<SpriteRenderer>(Sprite::White(), world_order::kEffect)
        .SetSize({end - start + 1, kAreaHeight})
        .SetColor(kRed.WithAlpha(kAreaAlpha));
  }
}

void AddNoticeAids(ToolGroup& group) {
  SceneAid<tutorialTestDebug> tutorials(group, "tutorialTestDebug");
  // This refers to the setting itself, so the lambda that captures it reads the value at the time
  // of the press and stays valid after this function returns.
  const int& name = tutorials.Number("tutorialName");
  tutorials.Button("TestTutorial", [&name](tutorialTestDebug& aid) {
    // The cast would accept any number, so the setting is clamped first: -3 picks the first name,
    // and a number past the end picks the last.
    aid.tutorialName = static_cast<TutorialName>(std::clamp(name, 0, kTutorialNameCount - 1));
    aid.TestTutorial();
  });
  AddSwitchStats<TutorialWindow>(group, "TutorialWindow");
  AddSwitchStats<tutorialSubWindow>(group, "tutorialSubWindow");
  using TutorialContents::tutoGimloStatsMark;
  SceneAid<tutoGimloStatsMark>(group, "tutoGimloStatsMark")
      .Button("SetLayout", &tutoGimloStatsMark::SetLayout);

  SceneAid<NewDiscoveryManager> discovery(group, "NewDiscoveryManager");
  const int& enchant = discovery.Number("enchantData");
  discovery.Button("SwitchStats", &NewDiscoveryManager::SwitchStats)
      .Button("TestOre", &NewDiscoveryManager::TestOre)
      .Button("TestEnchant", [&enchant](NewDiscoveryManager& manager) {
        manager.enchantData = EnchantDataList::Get(enchant);
        manager.TestEnchant();
      });
}

void AddFieldAids(ToolGroup& group) {
  AddSwitchStats<playerGroundInOutChecker>(group, "playerGroundInOutChecker");
  AddSwitchStats<InGroundUis>(group, "InGroundUis");
  SceneAid<getItemDisplay>(group, "getItemDisplay")
      .Button("SetColorDebug", [](getItemDisplay& flash) { flash.SetColorDebug(kRed); });
  // SetBarLookable takes the wanted state, hence two buttons instead of one switch.
  SceneAid<groundBatteryUI>(group, "groundBatteryUI")
      .Button("ShowBar", [](groundBatteryUI& battery) { battery.SetBarLookable(true); })
      .Button("HideBar", [](groundBatteryUI& battery) { battery.SetBarLookable(false); });
}

void AddHomeAids(ToolGroup& group) {
  SceneAid<BuildingBase>(group, "BuildingBase").Button("SwitchStats", SwitchBuiltLook);
  // Must directly follow the registration of BuildingBase: back() is the tool added last, and
  // another one in between would get the areas instead.
  group.tools.back().build = BuildWalkInAreas;
  AddSwitchStats<BuildingMenuSubWindow>(group, "BuildingMenuSubWindow");
  AddMenuAid(group, "buildingMenu_Storage", "SwitchStats", &buildingMenu_Storage::SwitchStats);
  AddMenuAid(group, "buildingMenu_OreTree", "SwitchMenu", &buildingMenu_OreTree::SwitchMenu);
  AddSwitchStats<setOreToOreTreeMenu>(group, "setOreToOreTreeMenu");
  SceneAid<smithFireIcon>(group, "smithFireIcon").Button("TestAnim", &smithFireIcon::TestAnim);

  SceneAid<depthRewardSubWindow> rewards(group, "depthRewardSubWindow");
  // Looks the row up at each press, so both buttons follow the current setting. The written return
  // type keeps the result a reference into the list, which SetWindowPre needs because it is given
  // the address.
  const auto row = [&index = rewards.Number("row")]() -> const depthRewardInfo::RewardInfo& {
    return Scene::Find<depthRewardInfo>()->rewardInfos.at(index);
  };
  rewards
      .Button("SetWindowPre", [row](depthRewardSubWindow& window) { window.SetWindowPre(&row()); })
      .Button("SetWindosAfter",
              [row](depthRewardSubWindow& window) { window.SetWindosAfter(row()); });
}

void AddBoardAids(ToolGroup& group) {
  AddSwitchStats<TopMenu>(group, "TopMenu");
  SceneAid<SubBoardMenuBase>(group, "SubBoardMenuBase")
      .Button("SwitchSubContents", &SubBoardMenuBase::SwitchSubContents);
  AddSwitchStats<dicSlot>(group, "dicSlot");
  SceneAid<subContentsExternalLink>(group, "subContentsExternalLink")
      .Button("SwitchDataMigrationMenuStats",
              &subContentsExternalLink::SwitchDataMigrationMenuStats);
  AddSwitchStats<manualSaveActionPanel>(group, "manualSaveActionPanel");
  AddSwitchStats<MoveDataMenu::moveDataActionPanel>(group, "moveDataActionPanel");
  SceneAid<shareButton>(group, "shareButton").Button("SwitchSSMode", &shareButton::SwitchSSMode);
}

}  // namespace

void AddScreenAids(ToolGroup& group) {
  AddNoticeAids(group);
  AddFieldAids(group);
  AddHomeAids(group);
  AddBoardAids(group);
}

}  // namespace game
