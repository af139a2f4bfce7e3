/*
 * Runs the screen on which one tap pours all carried boxes into a big chest. InitSet connects the
 * tap, OpenMenu counts the boxes and restores the screen, and the tap starts ChestMoveAnim, which
 * sends off one heap after another, plays the chest and hands over to the reward window.
 * canOpenChest_ allows one tap for each OpenMenu. The boxes are only counted here; they are opened
 * and removed by the reward window.
 */
#include "workshop/boxes/big_chest_menu.hpp"

#include "base/shop_parts/shop_texts.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/event_trigger_method.hpp"
#include "engine/base/random.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/animator/animator.hpp"
#include "engine/tween/tween.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "workshop/boxes/big_chest_reward_window.hpp"
#include "workshop/boxes/box_open_menu.hpp"

namespace game {
namespace {

// On the screen, where a cell is 128 units.
constexpr float kFlightScatter = 0.5f * 128;
// Added to the chest's position to give the end of the flight, 0.2 * 128 = 25.6 units above it.
constexpr Vec2 kChestMouth{0, 0.2f * 128};

}  // namespace

void boxOpenBigChestMenu::InitSet(buildingMenu_BoxOpen& menu) {
  menu_ = menu;
  EventTriggerMethod::SetEvent(*tapArea, PointerEventKind::Click, [this] { OpenBigChest(); });
  bigChestRewardWindow->InitSet(menu);
}

void boxOpenBigChestMenu::OpenMenu() {
  tapTextOb->SetActive(true);
  bigChestRewardWindow->ResetWindow();
  // Holds the chest still until ChestMoveAnim switches the animator on.
  bigChestImage->GetNode().Require<Animator>().SetEnabled(false);
  // The loop only adds, so the counts of the last opening have to be cleared first.
  chestNums_ = {};
  for (int i = 0; i < GeneralBagTreasureBox::GetBoxCount(); ++i) {
    ++chestNums_[static_cast<size_t>(GeneralBagTreasureBox::GetBoxInfo(i).boxRank)];
  }
  for (int rank = 0; rank < kBoxRankCount; ++rank) {
    // PourIn shrinks the icons to 0, so they need their size back for the next opening.
    heaps[rank].icon->SetScale(1);
    heaps[rank].countText->SetText(CountText(chestNums_[rank]));
  }
  canOpenChest_ = true;
}

void boxOpenBigChestMenu::OpenBigChest() {
  // Further taps while the chest is moving end here.
  if (!canOpenChest_) return;
  canOpenChest_ = false;
  menu_->cantGetCaseText->GetNode().SetActive(false);
  // The button stays away until the reward window brings it back at its end.
  menu_->manager->BackButtonSetActive(false);
  tapTextOb->SetActive(false);
  SoundManager::PlaySubButton();
  StartRoutine(ChestMoveAnim());
}

Routine boxOpenBigChestMenu::ChestMoveAnim() {
  co_await Seconds(0.8f);
  for (int rank = 0; rank < kBoxRankCount; ++rank) {
    PourIn(heaps[rank], chestNums_[rank]);
    // Longer than the flight of 1 s, so one heap has landed before the next sets off. A rank
    // without boxes is played as well and takes the same time.
    co_await Seconds(1.2f);
  }
  co_await Seconds(0.7f);

  auto& animator = bigChestImage->GetNode().Require<Animator>();
  animator.SetEnabled(true);
  animator.Play(kChestState);
  // The waits follow the keys of the chest's animation: it shuts at 0.34 s and bursts open at 0.34
  // + 1.5 = 1.84 s.
  co_await Seconds(0.34f);
  SoundManager::PlayOneShot(boxCloseSound, 0.2f);
  co_await Seconds(1.5f);
  SoundManager::PlayOneShot(boxOpenSound, 0.2f);
  co_await Seconds(1.5f);
  bigChestRewardWindow->OpenWindows();
}

void boxOpenBigChestMenu::PourIn(const Heap& heap, int count) {
  SoundManager::PlayOneShot(chestsMoveSound, 0.35f);
  const Vec2 start = heap.icon->WorldPosition();
  const Vec2 end = bigChestImage->GetNode().WorldPosition() + kChestMouth;
  RandomStream& random = Random::Cosmetic();
  const Vec2 scatter{random.Float(-1, 1), random.Float(-1, 1)};
  // Halfway, moved by up to 64 units along each axis, so that the paths differ.
  const Vec2 middle = (start + end) * 0.5f + scatter * kFlightScatter;

  // The flyer grows during the first 0.2 s and shrinks from 0.8 s to 1 s, so it is gone just as
  // the flight ends.
  ScaleTo(heap.flyer->SetWorldPosition(start), 1.f, 0.2f);
  ScaleTo(heap.flyer, 0.f, 0.2f).Delayed(0.8f);
  WorldMoveAlong(heap.flyer, {middle, end}, 1, PathType::CatmullRom).OnComplete([this] {
    SoundManager::PlayOneShot(putawayChestsSound);
    ScaleTo(bigChestImage, 1.2f, 0.1f).Linear().Yoyo();
  });
  // Counts down for as long as the flight lasts. The heap is captured by value, because the
  // callbacks run after PourIn has returned.
  CountTo(*this, count, 0, 1, [heap](int left) {
    heap.countText->SetText(CountText(left));
  }).OnComplete([heap] { ScaleTo(heap.icon, 0.f, 0.3f); });
}

}  // namespace game
