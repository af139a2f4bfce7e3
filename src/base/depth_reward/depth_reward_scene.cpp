/*
 * Builds the depth reward's menu and its sign, and ties their parts to the references that the
 * menu works with. BuildDepthReward calls the helpers in the order of their needs: the gauge holds
 * the window, the window holds the explanations that the ladder fills, and the lines are made from
 * the finished ladder. The ladder also takes names and pictures from the buildings and buttons
 * handed in, so those must exist beforehand. Heights that depend on the record are left to
 * OpenMenu.
 */
#include "base/depth_reward/depth_reward_scene.hpp"

#include <array>

#include "base/shop_parts/shop_scene.hpp"
#include "base/smith/depth_func_button.hpp"
#include "core/motion/keep_in_view.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {
namespace {

using namespace kit;
using Reward = depthRewardInfo::RewardInfo;
using enum depthRewardInfo::RewardType;

// BuildGauge makes a plate for each entry and passes the array's size to the layout, so entries
// can be added here alone.
constexpr std::array kStrata{"blocks/normal_00", "blocks/normal_05", "blocks/normal_10",
                             "blocks/normal_15", "blocks/normal_20"};
constexpr Vec2 kWindowSize{630, 570};
// So that the window's top edge is level with the mark when it hangs below it.
constexpr float kWindowPivotFromTop = 220;
// Shared by the preview strip and the after face, which must not overlap. The strip reaches up to
// 46 + 90 = 136 from the window's bottom, and the after face ends at 52 + 90 = 142.
constexpr float kNextHeight = 90;
/// Over the building's name plate, on the street.
constexpr float kNoticeBottom = 64;

LocString Entry(std::string key) { return LocString("Building_DepthReward", std::move(key)); }

/// Makes the rows, and under `pages` the explanation of each function and building.
std::vector<Reward> MakeLadder(const DepthUnlocks& unlocks, Node& pages) {
  // The common part of both kinds of function row. It makes the explanation page as a side effect
  // and stores it as the row's funcReceivedWindowOb. The item count of 1 goes unused for such
  // rows.
  const auto unlock = [&](int depth, LocString name, const std::string& key,
                          const Sprite& picture) {
    Node& page = Box(pages, "about");
    Picture(page, "picture", Left(0, 0, 200, 200), picture);
    Text(page, "text", Fill(216, 0, 0, 0), Entry("About_" + key), kBody.Size(36).Left().Wrapped());
    return Reward{depth, UnlockFunction, 1, std::move(name), page};
  };
  // One key serves for both texts: "Case" finds the name in the smith's table and "About_Case" in
  // this screen's.
  const auto function = [&](int depth, Ref<depthFuncButton> button, const char* key,
                            const char* icon) {
    Reward row = unlock(depth, LocString("Building_Smith", key), key, Sprite::Load(icon));
    row.depthFuncButton = button;
    return row;
  };
  // Reads the building's menu and sprite, so the building must already be dressed. Its name comes
  // from its own menu's table.
  const auto facility = [&](int depth, BuildingBase& building) {
    Reward row = unlock(depth, LocString(building.menu->LocTableLabel(), "Name"),
                        building.menu->LocTableLabelBase(), building.modelSRenderer->GetSprite());
    row.buildingBase = building;
    return row;
  };
  const SmithScene& smith = unlocks.smith;
  // Rows are handed out by position, so depths have to rise: a shallow row placed after a deeper
  // one would wait for it. The last depth, 999, still fits on the gauge, which ends at 1000. Item
  // rows leave the name, the page and the unlocks empty.
  return {
      {30, WarpItem, 1},
      {65, WarpItem, 1},
      facility(100, unlocks.warp),
      function(150, smith.createCase, "Case", "items/gimlo_case"),
      function(200, smith.recycle, "Recycle", "icons/recycle"),
      function(250, smith.oreToCase, "OreToCase", "items/gimlo_case_enchanted"),
      facility(300, unlocks.endOrbShop),
      {340, Gear, 3},
      function(400, smith.reinforce, "Reinforce", "icons/reinforce"),
      {475, WarpItem, 2},
      function(550, smith.alchemy, "Alchemy", "icons/alchemy"),
      {625, Gear, 5},
      function(700, smith.combine, "Combine", "icons/combine"),
      {800, Gear, 7},
      facility(900, unlocks.groundMaker),
      facility(999, unlocks.ruinMaker),
  };
}

Node& BuildGauge(Node& page) {
  const Place place = Fill(24, kMenuTitleRoom + 16, 24, kMenuButtonRoom);
  Node& frame = Plate(page, "gauge", place, "ui/wood_panel").GetNode();
  Node& ground = Box(frame, "ground", Fill(20, 44, 20, 48));
  for (int i = 0; i < std::ssize(kStrata); ++i) {
    Plate(ground, "stratum", Row(i, std::ssize(kStrata)), kStrata[i], Color::Hex(0xb0b0b0))
        .SetTiled()
        .SetPatternScale(0.52f);
  }
  // The inner area, not the frame, because its height is what depths are converted with.
  return ground;
}

// Adds the lines in the order of the rows, which lets giftLines and rewardInfos share an index.
// All lines start at the top edge, and OpenMenu moves each to its depth.
depthRewardGrifLines& BuildLines(Node& gauge, const std::vector<Reward>& rows) {
  auto& lines = Box(gauge, "lines").Add<depthRewardGrifLines>();
  lines.normalColor = kPaperEdge;
  lines.unlockColor = kGold;
  lines.receivedColor = kGreen;
  for (const Reward& row : rows) {
    // Anchored to the gauge's top edge, 8 tall around it, and starting 190 from the left. With
    // this anchor a line's y is simply the converted depth.
    const Place place{{0, 1}, {1, 1}, {190, -4}, {0, 4}};
    Image& line = Plate(lines.GetNode(), "line", place, "ui/white");
    Node& tag = Plate(line.GetNode(), "tag", Left(0, 0, 150, 42), "ui/pill")
                    .SetPatternScale(0.5f)
                    .GetNode();
    // Function rows get a general gift icon, as ItemSprite only tells the two kinds of item apart.
    Picture(tag, "icon", Left(6, 0, 44, 44),
            row.IsFuncType() ? Sprite::Load("icons/gift") : row.ItemSprite());
    Text(tag, "depth", Fill(52, -4, 14, -4), std::to_string(row.rewardDepth),
         kOutlined.Size(32).Right());
    lines.giftLines.emplace_back(line);
  }
  return lines;
}

depthRewardGimloMark& BuildMark(Node& gauge) {
  Node& node = Plate(gauge, "mark", TopLeft(-8, 0, 140, 84), "ui/card_gold").GetNode();
  auto& mark = node.Add<depthRewardGimloMark>();
  Picture(node, "gimlo", Right(-72, 2, 78, 78), "items/gimlo").GetNode().SetRotation(45);
  // Empty until SetMark writes the record on opening.
  mark.depthText = Text(node, "depth", Fill(10, 4, 22, 12), {}, kBody.Size(48));
  return mark;
}

void BuildPreWindow(depthRewardSubWindow& window) {
  Node& pre = Box(window.GetNode(), "pre", Fill(40, 36, 40, 48));
  window.preOb = pre;
  // Both captions are kept on the window because SetWindowPre swaps them according to the record.
  window.nextAtLocString = Entry("NextAt");
  window.reachedLocString = Entry("ReachedAt");
  window.captionText =
      Text(pre, "caption", TopBand(0, 50), window.nextAtLocString, kCaption.Size(38));
  // The number is aligned right in a box that ends at 340 and the unit begins at 350, so the two
  // stay together whether the depth has two digits or three.
  window.depthText = Text(pre, "depth", TopLeft(0, 46, 340, 120), {}, kHeading.Size(100).Right());
  Text(pre, "unit", TopLeft(350, 84, 120, 76), Entry("Unit"), kHeading.Left());

  // The item and function boxes lie over each other in this well, and SetWindowPre shows one of
  // them.
  Node& well = Well(pre, "reward", Fill(0, 176, 0, 0));
  window.itemOb = Box(well, "item");
  window.itemImage = Picture(*window.itemOb, "icon", Center(-90, 0, 210, 210));
  window.itemCountText =
      Text(*window.itemOb, "count", Center(140, 0, 200, 110), {}, kHeading.Size(88).Left());

  Node& func = Box(well, "function", Fill(20));
  window.funcOb = func;
  // The facility and function headings take the same place, so only one of the two may be active
  // at a time.
  const auto kind = [&](const char* key, const char* icon) -> Node& {
    Node& node = Box(func, "kind", TopBand(0, 170));
    Picture(node, "icon", Top(0, 0, 120, 120), icon);
    Text(node, "text", BottomBand(0, 48), Entry(key), kCaption);
    return node;
  };
  window.funcObFacility = kind("Facility", "icons/home");
  window.funcObFunction = kind("Function", "icons/anvil");
  // The variable starts out empty and is filled by SetWindowPre when a function row is due.
  window.funcnameLocStrEvent =
      Text(func, "name", BottomBand(0, 96), Entry("RewardName").With("RewardName", ""), kHeading);
}

/// Returns the parent of the explanations.
Node& BuildAfterWindow(depthRewardSubWindow& window) {
  constexpr TextStyle kMessage = kBody.Size(44).Tint(kGreenDark).Wrapped();
  // The larger bottom margin leaves room for the preview strip, which appears while this face is
  // showing.
  window.afterOb = Box(window.GetNode(), "after", Fill(40, 36, 40, 52 + kNextHeight));
  window.afterItemOb = Box(*window.afterOb, "item");
  window.afterItemLocStrEvent = Text(*window.afterItemOb, "message", TopBand(0, 130), {}, kMessage);
  window.afterItemImage = Picture(*window.afterItemOb, "icon", Bottom(0, 20, 220, 220));
  window.afterFuncOb = Box(*window.afterOb, "function");
  window.afterFuncLocStrEvent = Text(*window.afterFuncOb, "message", TopBand(0, 130), {}, kMessage);
  // Starts at 136, just under the message, which is 130 tall.
  return Box(*window.afterFuncOb, "pages", Fill(0, 136, 0, 8));
}

depthRewardNextReward& BuildNextReward(Node& window) {
  Node& node = Well(window, "next", BottomBand(46, kNextHeight, 40));
  // The component sits on the strip's own node, so hiding that node takes the caption along with
  // the name and the icon.
  auto& next = node.Add<depthRewardNextReward>();
  Text(node, "caption", Left(24, 0, 130, 60), Entry("Next"), kCaption.Left());
  next.text = Text(node, "name", Fill(160, 4, 20, 4), {}, kBody.Size(40));
  next.image = Picture(node, "icon", Center(0, 0, 80, 80));
  return next;
}

depthRewardSubWindow& BuildWindow(Node& gauge) {
  // The pivot lies 220 below the top edge, at 1 - 220 / 570, or about 0.61 of the height.
  // OpenMenu's offset of -220 thus puts the top edge level with the mark. With +380, the 350 below
  // the pivot leave the bottom edge 30 above the mark. Change the size, the pivot and those
  // offsets together.
  const Place place = TopRight(4, 0, kWindowSize.x, kWindowSize.y)
                          .Pivot({0.5f, 1 - kWindowPivotFromTop / kWindowSize.y});
  auto& window = Panel(gauge, "window", place, "ui/window").GetNode().Add<depthRewardSubWindow>();
  BuildPreWindow(window);
  window.endOb = Box(window.GetNode(), "end", Fill(50));
  Picture(*window.endOb, "icon", Top(0, 20, 250, 250), "icons/trophy");
  Text(*window.endOb, "text", BottomBand(10, 170), Entry("End"), kBody.Size(48).Wrapped());
  return window;
}

building_DepthReward& BuildSign(const HomeBase& home, buildingMenu_DepthReward& menu) {
  auto& sign = AddBuilding<building_DepthReward>(home, sites::kDepthReward, menu);
  sign.noticeLocString = Entry("Notice");
  // Made without words; UpdateNoticeTextActive fills in the waiting reward.
  sign.noticeText = AddBuildingPlate(sign, "notice", {});
  sign.noticeText->SetColor(kRed);
  // Two lines tall, it grows upwards from above the name plate.
  sign.noticeTextOb = sign.noticeText->GetNode().Parent()->SetPivot({0.5f, 0}).SetAnchoredPosition(
      {0, kNoticeBottom});
  // The sign stands near the street's left side, and a long reward's name would run off it.
  sign.noticeTextOb->Add<KeepInView>();
  // Scales about the pivot at the plate's bottom edge, so the pulse swells upwards and sideways
  // but not down onto the name.
  ScaleTo(sign.noticeTextOb, 1.08f, 0.6f).Eased(Ease::InOutSine).Yoyo(kForever);
  return sign;
}

}  // namespace

buildingMenu_DepthReward& BuildDepthReward(const HomeBase& home, const DepthUnlocks& unlocks) {
  auto& menu = AddShopPage<buildingMenu_DepthReward>(home, "depth_reward");
  Node& page = menu.GetNode();
  Node& gauge = BuildGauge(page);
  menu.groundBar = gauge;
  // Comes before the ladder, whose explanation pages need a parent inside the window.
  depthRewardSubWindow& window = BuildWindow(gauge);
  menu.depthRewardSubWindow = window;
  menu.depthRewardInfo = page.Add<depthRewardInfo>();
  // MakeLadder returns the rows and also fills the after face with their pages. The rows must be
  // in place before BuildLines reads them.
  menu.depthRewardInfo->rewardInfos = MakeLadder(unlocks, BuildAfterWindow(window));
  menu.depthRewardNextReward = BuildNextReward(window.GetNode());
  menu.depthRewardGrifLines = BuildLines(gauge, menu.depthRewardInfo->rewardInfos);
  menu.depthRewardGimloMark = BuildMark(gauge);
  // The window was added to the gauge before the lines and the mark, so it is moved to the end to
  // lie over them.
  window.GetNode().MakeLastSibling();

  menu.receiveButton = LongPressButton(page, "receive", MainActionPlace(),
                                       {.text = Entry("Receive"), .icon = "icons/gift"});
  menu.getRewardSound = AudioClip::Load("effects/reward");
  // Links both ways: the sign asks the menu whether a reward is ready, and the menu tells the sign
  // to update on closing.
  menu.building = BuildSign(home, menu);
  return menu;
}

}  // namespace game
