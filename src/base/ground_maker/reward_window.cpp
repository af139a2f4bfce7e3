/*
 * Shows what the dug depth of the normal ground is worth and pays for it in two steps.
 * PlayRewardAnim counts up to the reached depth, fills the bars and moves `getRewardIndexMax_` on
 * as rows are passed; GetRewards later pays the rows up to that index. The animation must
 * therefore run before the payment. The deepest depth ever counted is kept in the general save
 * data, and it decides which pictures are already revealed at the start.
 */
#include "base/ground_maker/reward_window.hpp"

#include <algorithm>

#include "base/shop_parts/shop_texts.hpp"
#include "core/data/common/common_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

using RewardType = groundMakerRewardWindow::RewardType;

// In rows a second. A player who has seen every reward is not kept waiting as long.
constexpr float kCountSpeed = 100;
constexpr float kRepeatCountSpeed = 200;
constexpr int kLingerDepth = 100;

// The record is kept as a row, 0 or negative, so a record of -350 is a depth of 350.
int ReachedDepth() { return -SaveManager::saveDataGroundOther->currentCaveReachRecord; }

Sprite PictureOf(RewardType type) {
  const CommonData& common = CommonData::Entity();
  if (type == RewardType::Chest) return common.GetTreasureBoxSprite(BoxRank::Gold);
  return type == RewardType::EndOrb ? common.endOrbSprite : common.resmithHammerSprite;
}

}  // namespace

void groundMakerRewardWindow::InitSet() {
  for (int i = 0; i < kRowCount; ++i) {
    rewardIcons[i].countText->SetText(CountText(rewardInfos[i].rewardCount));
    // Both sides are negative, so "greater or equal" means no deeper than the record. With -450,
    // the row at -400 is revealed and the one at -500 stays hidden.
    if (rewardInfos[i].rewardHeight >= SaveManager::saveDataGeneral->maxRecreateHeight) Reveal(i);
  }
}

// The label starts at the full depth and the bars start empty; the animation then runs the one
// down while the other fills.
void groundMakerRewardWindow::UpdateDisplay() {
  heightText->SetText(std::to_string(ReachedDepth()));
  SetFillBarsSize(0);
}

Routine groundMakerRewardWindow::PlayRewardAnim() {
  co_await Seconds(1);
  // A reference, so the assignment after the count goes straight into the save data.
  int& deepestPaid = SaveManager::saveDataGeneral->maxRecreateHeight;
  const int end = ReachedDepth();
  // True only if this ground was dug to the bottom and an earlier one was too. It has to be worked
  // out before the record is updated below.
  const bool seenAll = end == GROUNDHEIGHT && deepestPaid == -GROUNDHEIGHT;
  // Starts over, so that rows passed in an earlier animation are not paid again.
  getRewardIndexMax_ = -1;
  const RoutineHandle ticking = StartRoutine(PlayProgressSound());
  const Tween count =
      CountTo(*this, 0, end, seenAll ? kRepeatCountSpeed : kCountSpeed, [this, end](int value) {
        SetFillBarsSize(value);
        heightText->SetText(std::to_string(end - value));
        CheckGetReward(value);
      });
  co_await count.BySpeed();

  // The smaller number is the deeper row: -300 against -450 gives -450, while a shallower ground
  // leaves the record as it was.
  deepestPaid = std::min(deepestPaid, -end);
  // The ticking loop has no end of its own and would go on sounding.
  ticking.Stop();
  if (end >= kLingerDepth) co_await Seconds(1.5f);
}

void groundMakerRewardWindow::GetRewards() const {
  // An index of -1 means that no row was passed, and the loop pays nothing.
  for (int i = 0; i <= getRewardIndexMax_; ++i) {
    const RewardInfo& row = rewardInfos[i];
    switch (row.rewardType) {
      case RewardType::Chest:
        for (int box = 0; box < row.rewardCount; ++box) {
          GeneralBagTreasureBox::AddBox(BoxRank::Gold,
                                        SaveManager::saveDataGeneral->ReachHeightRecord);
        }
        break;
      case RewardType::EndOrb:
        GeneralBagEndOrb::Add(row.rewardCount);
        break;
      case RewardType::Hammer:
        GeneralBagResmithHammer::Add(row.rewardCount);
    }
  }
}

void groundMakerRewardWindow::SetFillBarsSize(int value) {
  for (int i = 0; i < std::ssize(heightFillBars); ++i) {
    // Each bar takes its own 500 of the depth. At 650 the first is held at 500 and is full, and
    // the second gets 150, a scale of 0.3.
    const int filled = std::clamp(value - i * kBarDepth, 0, kBarDepth);
    heightFillBars[i]->SetScale({1, static_cast<float>(filled) / kBarDepth});
  }
}

// Takes at most one row per call, in table order. For a row at -100, a value of 99 returns early
// because -100 < -99, and 100 passes. Once the last row is taken, the index check ends the call.
void groundMakerRewardWindow::CheckGetReward(int value) {
  const int index = getRewardIndexMax_ + 1;
  if (index >= kRowCount || rewardInfos[index].rewardHeight < -value) return;
  getRewardIndexMax_ = index;
  Reveal(index);
  ScaleTo(rewardIcons[index].image, 1.2f, 0.15f).Linear().Yoyo();
  SoundManager::PlayOneShot(getSound);
}

void groundMakerRewardWindow::Reveal(int index) {
  rewardIcons[index].image->SetSprite(PictureOf(rewardInfos[index].rewardType));
}

Routine groundMakerRewardWindow::PlayProgressSound() {
  while (true) {
    SoundManager::PlayOneShot(progressSound);
    co_await Seconds(0.1f);
  }
}

}  // namespace game
