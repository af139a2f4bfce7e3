/*
 * Runs the depth reward's menu and the sign that announces it. Opening the menu lays out the gauge
 * for the current record and shows the row that is due. A long press then pays that row, raises
 * the saved count and previews the row after it. The button stays off until the menu is opened
 * again, and closing the menu brings the sign's notice up to date.
 */
#include "base/depth_reward/depth_reward_menu.hpp"

#include "core/buttons/long_press_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game {
namespace {

using Ladder = depthRewardInfo;

// The depth that the full height of the gauge stands for.
constexpr float kGaugeDepth = 1000;
// The window hangs below the mark in the upper part of the gauge, and above it further down.
constexpr int kWindowFlipDepth = 470;
// Both are offsets from the mark, with up as positive. At a record of 469 the window goes 220
// below the mark, at 470 it goes 380 above it.
constexpr float kWindowBelow = -220;
constexpr float kWindowAbove = 380;

void SetY(Node& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); }

}  // namespace

void building_DepthReward::InitSet() {
  BuildingBase::InitSet();
  UpdateNoticeTextActive();
}

void building_DepthReward::UpdateNoticeTextActive() {
  // Needs `menu` to be set; a menu of another type would make the cast throw.
  const auto& ladder = dynamic_cast<buildingMenu_DepthReward&>(*menu);
  const bool ready = ladder.CanGetReward();
  noticeTextOb->SetActive(ready);
  // CanGetReward is true only if there is a next row, so NextReward can't be null here.
  if (ready)
    noticeText->SetText(
        noticeLocString.With("Reward", ladder.depthRewardInfo->NextReward()->Gift()));
}

void buildingMenu_DepthReward::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  receiveButton->OnLongPressListener.Subscribe(this, &buildingMenu_DepthReward::OnLongPressReceive);
  const auto& rows = depthRewardInfo->rewardInfos;
  // The save holds only the count, so received unlocks are applied again at each start. Item rows
  // are skipped, since granting them again would pay twice. The second condition keeps a count
  // larger than the ladder from reading past its end.
  for (int i = 0; i < Ladder::ReceivedCount() && i < std::ssize(rows); ++i) {
    if (rows[i].IsFuncType()) rows[i].UnlockFunc(true);
  }
}

void buildingMenu_DepthReward::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  const auto& rows = depthRewardInfo->rewardInfos;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Lines and rows are paired by index, so there must be a line for every row.
    SetY(depthRewardGrifLines->giftLines[i]->GetNode(), ConverDepthToYPos(rows[i].rewardDepth));
  }
  depthRewardGrifLines->SetLineColors(*depthRewardInfo);

  const int record = Ladder::DepthRecord();
  const float markY = ConverDepthToYPos(record);
  depthRewardGimloMark->SetMark(record, markY);
  SetY(depthRewardSubWindow->GetNode(),
       markY + (record < kWindowFlipDepth ? kWindowBelow : kWindowAbove));
  depthRewardNextReward->GetNode().SetActive(false);
  depthRewardSubWindow->SetWindowPre(depthRewardInfo->NextReward());
  receiveButton->SetInteractable(CanGetReward());
}

void buildingMenu_DepthReward::CloseMenu() {
  BuildingMenuBase::CloseMenu();
  building->UpdateNoticeTextActive();
}

bool buildingMenu_DepthReward::CanGetReward() const {
  const auto* row = depthRewardInfo->NextReward();
  return row && Ladder::DepthRecord() >= row->rewardDepth;
}

float buildingMenu_DepthReward::ConverDepthToYPos(int depth) const {
  // Negative, because positions are measured from the gauge's top edge: with a height of 800,
  // depth 250 lies at -200.
  return groundBar->Size().y / -kGaugeDepth * static_cast<float>(depth);
}

void buildingMenu_DepthReward::OnLongPressReceive() {
  if (!CanGetReward()) return;
  SoundManager::PlayOneShot(getRewardSound);
  receiveButton->SetInteractable(false);
  // Fetched before the count goes up, because from then on NextReward returns the following row.
  // The colours and the preview below need the raised count.
  const auto& row = *depthRewardInfo->NextReward();
  depthRewardSubWindow->SetWindosAfter(row);
  row.Grant();
  ++Ladder::ReceivedCount();
  depthRewardGrifLines->SetLineColors(*depthRewardInfo);
  depthRewardNextReward->SetNextReward(depthRewardInfo->NextReward());
}

}  // namespace game
