/*
 * Builds the normal ground's maker: its menu page, the reward card on it and the building that
 * opens it. AddMakerWindows supplies the move window and an empty card, and BuildRewards turns
 * that card into a RewardWindow with two vertical bars. The labels, icons and fills made here are
 * stored in the window, which later updates them by index, so the reward table, the icons and the
 * bars must agree in their order.
 */
#include "base/ground_maker/ground_maker_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "base/ground_maker/ground_maker_menus.hpp"
#include "base/ground_maker/maker_windows_scene.hpp"
#include "base/ground_maker/reward_window.hpp"
#include "base/shop_parts/shop_scene.hpp"
#include "core/data/common/common_data.hpp"

namespace game {
namespace {

using namespace kit;
using RewardWindow = groundMakerRewardWindow;
using enum RewardWindow::RewardType;

// Rows must run from the shallowest to the deepest, because the window only ever tests the next
// unpaid one. The first five belong to the first bar and the last five to the second.
constexpr std::array<RewardWindow::RewardInfo, RewardWindow::kRowCount> kRewards{{
    {Chest, 1, -100},
    {Hammer, 1, -200},
    {EndOrb, 1, -300},
    {Chest, 2, -400},
    {EndOrb, 2, -500},
    {Hammer, 2, -600},
    {EndOrb, 2, -700},
    {Chest, 3, -800},
    {EndOrb, 3, -900},
    {EndOrb, 5, -999},
}};

constexpr GroundVista kMeadow{"scenery/sky",
                              {"scenery/mountains", "scenery/hills_far", "scenery/hills_near"},
                              "blocks/normal_00"};

LocString Entry(const char* key) { return LocString("Building_GroundMaker", key); }

/// One bar, with the rewards that lie along it.
void BuildShaft(RewardWindow& window, Node& shafts, int index) {
  constexpr int kPerShaft = RewardWindow::kRowCount / 2;
  Node& shaft = Box(shafts, "shaft", Column(index, 2, 20));
  Node& trough =
      Plate(shaft, "bar", {{0, 0}, {0, 1}, {0, 0}, {52, 0}}, "ui/meter_vertical_back").GetNode();
  // The pivot lies on the top edge, so scaling the fill in y makes it grow downwards, as the
  // digging did.
  window.heightFillBars[index] =
      Plate(trough, "fill", Fill(6).Pivot({0.5f, 1}), "ui/meter_vertical_fill", kGold).GetNode();

  for (int row = 0; row < kPerShaft; ++row) {
    // Rewards are numbered on through both bars. Row 2 of bar 1 is reward 7, and its level is 1 -
    // 3/5 = 0.4 of the bar's height; the last row has level 0, the bottom end.
    const int i = index * kPerShaft + row;
    const float level = 1 - static_cast<float>(row + 1) / kPerShaft;
    Node& mark = Box(shaft, "reward", {{0, level}, {1, level}, {52, -70}, {0, 70}});
    Plate(mark, "line", Left(0, 0, 24, 8), "ui/white", kInk);
    Node& well = Well(mark, "well", Fill(20, 0, 0, 0));
    // Heights are negative, so the sign is turned for display: -300 reads as a depth of 300.
    Text(well, "depth", Left(14, 0, 136, 60),
         Entry("Depth").With("Depth", -kRewards[i].rewardHeight), kCaption.Size(38));
    // The question mark stays until the window's Reveal puts the reward's picture in its place.
    Image& icon =
        Picture(well, "icon", Left(156, 0, 112, 112), CommonData::Entity().questionMarkSprite);
    // The count hangs under the icon's node, so it grows along with the icon when a reward is
    // reached. Its text is set in InitSet.
    window.rewardIcons[i] = {
        icon, Text(icon.GetNode(), "count", Right(-104, 0, 96, 70), {}, kHeading.Left())};
  }
}

RewardWindow& BuildRewards(Node& card) {
  auto& window = card.Add<RewardWindow>();
  // The window's InitSet reads these rows for the counts and for the pictures already revealed, so
  // they must be in place before it runs.
  window.rewardInfos = kRewards;
  Text(card, "caption", TopLeft(40, 26, 520, 70), Entry("Reached"), kHeading.Size(50).Left());
  Text(card, "detail", TopLeft(40, 98, 560, 90), Entry("Detail"),
       kCaption.Align(TextAlign::TopLeft).Wrapped());
  window.heightText =
      Text(card, "height", TopRight(110, 30, 280, 140), {}, kHeading.Size(116).Right());
  Text(card, "unit", TopRight(36, 84, 68, 76), Entry("Unit"), kHeading.Left());
  Node& shafts = Box(card, "shafts", Fill(36, 200, 32, 110));
  BuildShaft(window, shafts, 0);
  BuildShaft(window, shafts, 1);
  window.progressSound = AudioClip::Load("effects/count_tick");
  window.getSound = AudioClip::Load("effects/get_item");
  return window;
}

}  // namespace

BuildingBase& BuildGroundMaker(const HomeBase& home) {
  auto& menu = AddShopPage<buildingMenu_GroundMaker>(home, "ground_maker", MenuGround::World);
  menu.rewardWindow = BuildRewards(AddMakerWindows(menu, kMeadow));
  return AddBuilding<building_GroundMaker>(home, sites::kGroundMaker, menu);
}

}  // namespace game
