/*
 * Shows the ladder's progress on the parts of the screen without storing any of it. Rows are
 * handed in by the menu, while the record and the received count are read from depthRewardInfo.
 * The window has three faces, before, after and end: SetWindowPre chooses between the first and
 * the last, and SetWindosAfter replaces the first with the second once a reward is paid.
 */
#include "base/depth_reward/depth_reward_parts.hpp"

#include "base/shop_parts/shop_texts.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game {
namespace {

constexpr auto kTable = "Building_DepthReward";

}  // namespace

void depthRewardGimloMark::SetMark(int depth, float y) {
  depthText->SetText(std::to_string(depth));
  // Only the height follows the depth; the sideways position is the one given at building time.
  GetNode().SetAnchoredPosition({GetNode().AnchoredPosition().x, y});
}

void depthRewardGrifLines::SetLineColors(const depthRewardInfo& info) {
  for (int i = 0; i < std::ssize(giftLines); ++i) {
    // The info must have at least as many rows as there are lines.
    const bool reached = depthRewardInfo::DepthRecord() >= info.rewardInfos[i].rewardDepth;
    const Color waiting = reached ? unlockColor : normalColor;
    // Received wins over reached. With a record of 120 and one row received, the row at 30 is
    // received, those at 65 and 100 are unlocked, and 150 is normal.
    giftLines[i]->SetColor(i < depthRewardInfo::ReceivedCount() ? receivedColor : waiting);
  }
}

void depthRewardSubWindow::SetWindowPre(const depthRewardInfo::RewardInfo* row) {
  preOb->SetActive(row != nullptr);
  endOb->SetActive(row == nullptr);
  afterOb->SetActive(false);
  // The faces are switched before this return, so a null row still leaves a complete window that
  // shows just the end.
  if (!row) return;

  const bool reached = depthRewardInfo::DepthRecord() >= row->rewardDepth;
  captionText->SetText(reached ? reachedLocString : nextAtLocString);
  depthText->SetText(std::to_string(row->rewardDepth));
  funcOb->SetActive(row->IsFuncType());
  itemOb->SetActive(!row->IsFuncType());
  if (row->IsFuncType()) {
    // A function row with a building counts as a facility, and one without as a function of the
    // smith.
    funcObFacility->SetActive(static_cast<bool>(row->buildingBase));
    funcObFunction->SetActive(!row->buildingBase);
    funcnameLocStrEvent->SetVariable("RewardName", row->rewardnameLocString);
  } else {
    itemCountText->SetText(CountText(row->itemCount));
    itemImage->SetSprite(row->ItemSprite());
  }
}

// Leaves endOb alone, so it expects an earlier SetWindowPre with a row to have hidden it.
void depthRewardSubWindow::SetWindosAfter(const depthRewardInfo::RewardInfo& row) {
  preOb->SetActive(false);
  afterOb->SetActive(true);
  afterFuncOb->SetActive(row.IsFuncType());
  afterItemOb->SetActive(!row.IsFuncType());
  if (row.IsFuncType()) {
    // The explanations of all function rows share one parent. Going through the siblings shows
    // this row's page and hides whichever was open before. Such a row must therefore have its
    // funcReceivedWindowOb set.
    for (Node* page : row.funcReceivedWindowOb->Parent()->Children()) {
      page->SetActive(row.funcReceivedWindowOb == page);
    }
    const LocString message(kTable, row.buildingBase ? "After_Facility" : "After_Function");
    afterFuncLocStrEvent->SetText(message.With("Name", row.rewardnameLocString));
  } else {
    const bool orbs = row.rewardType == depthRewardInfo::RewardType::Gear;
    const LocString message(kTable, orbs ? "After_Gear" : "After_Warp");
    afterItemLocStrEvent->SetText(message.With("Count", row.itemCount));
    afterItemImage->SetSprite(row.ItemSprite());
  }
}

void depthRewardNextReward::SetNextReward(const depthRewardInfo::RewardInfo* row) {
  // After the last reward the strip simply stays hidden, as OpenMenu left it.
  if (!row) return;
  text->GetNode().SetActive(row->IsFuncType());
  image->GetNode().SetActive(!row->IsFuncType());
  if (row->IsFuncType()) {
    text->SetText(row->rewardnameLocString);
  } else {
    image->SetSprite(row->ItemSprite());
  }
  GetNode().SetActive(true);
}

}  // namespace game
