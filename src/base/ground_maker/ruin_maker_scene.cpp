/*
 * Builds the ruin's maker: its menu page, the card for choosing a rank and the building. The card
 * from AddMakerWindows becomes the InfoWindow, with a chooser on top, three sections below it and
 * the rank of the current ruin at the bottom. The numbers put into the texts here are only
 * starting values, which UpdateInfo replaces. Parts that depend on the rank are made in full and
 * then shown or hidden by the window.
 */
#include "base/ground_maker/ruin_maker_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "base/ground_maker/ground_maker_menus.hpp"
#include "base/ground_maker/maker_windows_scene.hpp"
#include "base/ground_maker/ruin_info_window.hpp"
#include "base/shop_parts/shop_scene.hpp"

namespace game {
namespace {

using namespace kit;
using InfoWindow = groundMakerRuinInfoWindow;

constexpr float kChooserHeight = 330;
constexpr int kSectionCount = 3;
constexpr GroundVista kDesert{
    "scenery/sky_ruin",
    {"scenery/mountains_ruin", "scenery/hills_far_ruin", "scenery/hills_near_ruin"},
    "blocks/normal_25"};

LocString Entry(const char* key) { return LocString("Building_RuinMaker", key); }

Node& BuildChooser(InfoWindow& window) {
  Node& chooser = Box(window.GetNode(), "chooser", TopBand(24, kChooserHeight, 30));
  // Both arrows share their skin and sound and differ only in name, place and icon. Their clicks
  // are subscribed in the window's InitSet.
  const auto arrow = [&](const char* name, const Place& place, const char* icon) -> CustomButton& {
    return Button(chooser, name, place,
                  {.skin = Skin::Wood, .icon = icon, .sound = CustomButton::ButtonSoundType::Sub});
  };
  window.downButton = arrow("down", TopLeft(0, 20, 180, 160), "icons/triangle_left");
  window.upButton = arrow("up", TopRight(0, 20, 180, 160), "icons/triangle_right");
  window.displayRankLocStrEvent =
      Text(chooser, "rank", TopBand(4, 126, 190), Entry("Rank").With("Rank", 1), kHeading.Size(96));
  window.clearCountText =
      Text(chooser, "cleared", TopBand(132, 54, 190), Entry("Cleared").With("Count", 0),
           kCaption.Size(38).Tint(kGreenDark));
  // The label's own node serves as the switch, so the line vanishes altogether for a rank that was
  // never cleared.
  window.clearCountOb = window.clearCountText->GetNode();

  Node& stars = Box(chooser, "stars", BottomBand(24, 96));
  // Each place holds an empty star with a lit star and a lock laid over it. With both of those
  // hidden, the empty star shows through, which marks a rank that is open but above the chosen
  // one.
  for (int i = 0; i < InfoWindow::kStarCount; ++i) {
    Node& star =
        Picture(stars, "star", Column(i, InfoWindow::kStarCount, 2), "icons/star_empty").GetNode();
    window.starObs[i] = Picture(star, "lit", Fill(), "icons/star").GetNode();
    window.starLockObs[i] = Picture(star, "lock", Fill(14), "icons/lock").GetNode();
  }
  return chooser;
}

/// A well with an icon and a caption; returns the room for its two lines.
Node& AddSection(Node& list, int index, const char* icon, const char* key) {
  Node& well = Well(list, "section", Row(index, kSectionCount, 14));
  Picture(well, "icon", Left(22, 0, 130, 130), icon);
  Text(well, "caption", Right(20, 66, 740, 50), Entry(key), kCaption.Size(36).Left());
  return Box(well, "lines", Right(20, -26, 740, 128));
}

Label& AddLine(Node& lines, const char* name, const Place& place, LocString text,
               Color color = kInk) {
  return Text(lines, name, place, std::move(text), kBody.Tint(color).Left());
}

void BuildSections(InfoWindow& window) {
  // The list starts at 360, just under the chooser, which ends at 24 + 330 = 354. The 104 left
  // free at the bottom hold the line with the current rank.
  Node& list = Box(window.GetNode(), "sections", Fill(30, kChooserHeight + 30, 30, 104));
  window.gearLocStrEvent = AddLine(AddSection(list, 0, "items/end_orb", "Gear_Caption"), "gear",
                                   Fill(), Entry("Gear").With("Aim", 0).With("Have", 0));

  Node& curse = AddSection(list, 1, "items/curse", "Curse_Caption");
  // Passed by value to AddLine, so the two labels each get their own copy of this text.
  const LocString hardness = Entry("CurseHp").With("Value", 0);
  // The normal and hard boxes lie in the same room, and ShowCurse shows one of them. The normal
  // one gives its single line the full height; the hard one splits it into two rows.
  window.curseObNormal = Box(curse, "normal");
  window.curseHpMultiLocStrEvent0 = AddLine(*window.curseObNormal, "hp", Fill(), hardness);
  window.curseObHard = Box(curse, "hard");
  window.curseHpMultiLocStrEvent1 = AddLine(*window.curseObHard, "hp", Row(0, 2), hardness);
  window.curseGetMultiLocStrEvent =
      AddLine(*window.curseObHard, "gain", Row(1, 2), Entry("CurseGain").With("Value", 1.f), kRed);

  Node& reward = AddSection(list, 2, "icons/haniwa", "Reward_Caption");
  window.rewardLvLocStrEvent =
      AddLine(reward, "level", Row(0, 2), Entry("RewardLv").With("Level", 0));
  // Takes the second row beside the level. The green and gold notes both fill it, which works
  // because ShowRewards never shows the two together.
  window.rewardObHard = Box(reward, "ghosts", Row(1, 2));
  window.greenOb =
      AddLine(*window.rewardObHard, "green", Fill(), Entry("GhostGreen"), kGreenDark).GetNode();
  window.goldOb =
      AddLine(*window.rewardObHard, "gold", Fill(), Entry("GhostGold"), kGreenDark).GetNode();
}

// Added to the chooser after its other parts, so it lies over the arrows and stars. The menu hides
// it once a second rank is open.
Node& BuildLock(Node& chooser) {
  Node& cover = Panel(chooser, "locked", Fill(), "ui/window_dark").GetNode();
  Picture(cover, "icon", Left(50, 4, 150, 150), "icons/lock");
  Text(cover, "text", Fill(220, 30, 40, 36), Entry("Locked"), kOutlined.Left().Wrapped());
  return cover;
}

}  // namespace

BuildingBase& BuildRuinMaker(const HomeBase& home) {
  auto& menu = AddShopPage<buildingMenu_GroundMakerRuin>(home, "ruin_maker", MenuGround::World);
  // The component sits on the card itself, so what is added to the window's node lands on the
  // card.
  auto& window = AddMakerWindows(menu, kDesert).Add<InfoWindow>();
  menu.infoWindow = window;
  menu.infoLockOb = BuildLock(BuildChooser(window));
  BuildSections(window);
  // Shows the saved rank of the present ruin, which stays the same while the arrows change the
  // chosen one.
  window.currentRankLocStrEvent = Text(window.GetNode(), "current", BottomBand(32, 60, 40),
                                       Entry("CurrentRank").With("Rank", 1), kBody.Tint(kWood));
  return AddBuilding<building_GroundMakerRuin>(home, sites::kGroundMakerRuin, menu);
}

}  // namespace game
