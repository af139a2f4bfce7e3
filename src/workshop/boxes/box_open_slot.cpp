/*
 * Carries one box from its pop-in to its credited reward. What a tap does follows from the state:
 * a held `boxInfo_` starts the opening, a won case opens its window, and another reward just
 * bounces. `allowTap_` closes the slot to taps while it pops in or opens.
 */
#include "workshop/boxes/box_open_slot.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/data/common/common_data.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "workshop/boxes/box_open_menu.hpp"
#include "workshop/boxes/box_reward_window.hpp"

namespace game {
namespace {

constexpr float kFrameTime = 0.07f;

Tween Pop(Node& node) { return ScaleTo(node, 1.f, 0.3f).Eased(Ease::OutBack); }

}  // namespace

void boxOpenSlot::InitSet(buildingMenu_BoxOpen& menu) {
  menu_ = menu;
  GetNode().Require<CustomButton>().OnClickListener.Subscribe(this, &boxOpenSlot::OnTap);
}

void boxOpenSlot::SetDeactive() {
  // Slots are reused, so the last batch's state goes, and the zero scale gives `Pop` its start.
  scaleTween_.EndTween();
  GetNode().SetActive(false).SetScale(0);
  rewardTM->SetScale(0);
  boxInfo_.reset();
  rewardInfo_ = {};
  allowTap_ = false;
}

void boxOpenSlot::SetBox(const StorageBoxInfo& box) {
  boxInfo_ = box;
  boxImg->SetSprite(CommonData::Entity().GetTreasureBoxSprite(box.boxRank));
  scaleTween_.SetTween(Pop(GetNode().SetActive(true)).OnComplete([this] { allowTap_ = true; }));
}

void boxOpenSlot::OnTap() {
  if (!allowTap_) return;
  if (boxInfo_) {
    StartRoutine(OpenAnim());
  } else if (rewardInfo_.gimloCaseInfo) {
    menu_->BoxRewardWindow->Open(rewardInfo_.gimloCaseInfo);
  } else {
    // Coins and the like are in the bag already: the reward answers and shows itself again.
    SoundManager::PlaySubButton();
    scaleTween_.SetTween(TweenMethod::DoBeat(*rewardTM, 1.15f, 0.3f));
  }
}

Routine boxOpenSlot::OpenAnim() {
  // Shut before the first wait, so that a second tap can't start another opening of the same box.
  allowTap_ = false;
  menu_->OnOpenTapChest();
  SoundManager::PlayOneShot(menu_->boxOpenSound);
  scaleTween_.SetTween(TweenMethod::DoBeat(boxImg->GetNode(), 1.12f, 0.25f));
  const AnimSprite& frames = CommonData::Entity().GetTreasureBoxAnimSprites(boxInfo_->boxRank);
  // `SetBox` has set the first picture, so frame 0 is skipped; 5 sprites take 4 waits, 0.28 s.
  for (int frame = 1; frame < frames.SpriteNum(); ++frame) {
    co_await Seconds(kFrameTime);
    boxImg->SetSprite(frames.sprites[frame]);
  }

  rewardInfo_ = boxRewardDecide::GetRewardInfo(*boxInfo_);
  // No wait stands between clearing the box and `AddInBag`, so a count of held items can't fall in
  // the gap and miss both the box and its reward.
  boxInfo_.reset();
  boxRewardDecide::SetCountText(*rewardCountText, rewardInfo_);
  boxRewardDecide::SetImage(*rewardImage, rewardInfo_);
  rewardNameText->SetText(boxRewardDecide::GetName(rewardInfo_));
  boxRewardDecide::AddInBag(rewardInfo_);

  co_await Pop(*rewardTM);
  allowTap_ = true;
  menu_->OpenChest(rewardInfo_.gimloCaseInfo != nullptr);
}

}  // namespace game
