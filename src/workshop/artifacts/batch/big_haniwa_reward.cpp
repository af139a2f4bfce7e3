/*
 * Plays the result window of a batch opening: it grows open, identifies the batch and then adds
 * one row for each result, haniwas first, then totems, unlocks and ruin coins. ResetWindow has to
 * come before OpenReward, since it shrinks the window to nothing and clears the old rows. GetAnim
 * is one routine that waits for each group of rows before it starts the next, and ends by giving
 * the player the back button again.
 */
#include "workshop/artifacts/batch/big_haniwa_reward.hpp"

#include "core/motion/screen_cover.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/tween/tween.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "workshop/artifacts/artifact_menu.hpp"

namespace game {
namespace {

constexpr float kJumpHeight = 115;
constexpr float kRowTime = 0.25f;

}  // namespace

void bigHaniwaReward::InitSet(buildingMenu_ArtifactOpen& menu) { menu_ = menu; }

void bigHaniwaReward::ResetWindow() {
  GetNode().SetScale(0);
  scrollBlocker->SetActive(true);
  listLayout->GetNode().DestroyChildren();
}

void bigHaniwaReward::OpenReward(ItemList<ArtifactInfo> batch) {
  SoundManager::PlayOneShot(openWindowSound);
  StartRoutine(GetAnim(std::move(batch)));
}

// The parameters are taken by value, so the routine owns what it still has to read after each
// wait. An empty list adds no row and costs no time.
template <class Item>
Routine bigHaniwaReward::AnimSlots(Template<BigHaniwaInspectSlot<Item>> slotTemplate,
                                   std::vector<Item> items, AudioClip sound) {
  for (const Item& item : items) {
    Instantiate(slotTemplate, listLayout->GetNode()).SetInfo(item);
    listLayout->SetLayout();
    // Set after the layout, because the new row has changed the length of the list.
    scrollRect->SetNormalizedPosition(0);
    SoundManager::PlayOneShot(sound);
    co_await Seconds(kRowTime);
  }
}

Routine bigHaniwaReward::GetAnim(ItemList<ArtifactInfo> batch) {
  listLayout->SetLayout();
  ScaleTo(*this, 1, 0.7f).Eased(Ease::OutBack);
  // Relative, so the window rises by kJumpHeight from where it stands, and the yoyo brings it back
  // there.
  AnchoredMoveYTo(*this, kJumpHeight, 0.3f).Relative().Linear().Yoyo();
  co_await Seconds(0.6f);

  // One call identifies the whole batch before the first row appears; the rows below only show its
  // result.
  const BatchRewards rewards = IdentifyBatch(*artifactCreator, batch);
  menu_->updateEquipInfo = true;
  co_await Seconds(0.4f);

  co_await AnimSlots(bigInspectSlot_Haniwa, rewards.haniwas, getSoundNormal);
  co_await AnimSlots(bigInspectSlot_Totem, rewards.totems, getSoundNormal);
  co_await AnimSlots(bigInspectSlot_UnlockTotem, rewards.unlocks, getSoundBig);
  // The coins are one number, wrapped in a list so that AnimSlots can take it; zero gets no row.
  // The slot counts up for 1.5 s after a delay of 0.2 s, so it ends at 1.7 s, just before the 0.25
  // + 1.5 = 1.75 s waited here.
  if (rewards.ruinCoins > 0) {
    co_await AnimSlots(bigInspectSlot_RuinCoin, std::vector{rewards.ruinCoins}, getSoundRuinCoin);
    co_await Seconds(1.5f);
  }
  scrollBlocker->SetActive(false);
  co_await Seconds(0.5f);
  BringBackButton();
}

void bigHaniwaReward::BringBackButton() {
  BuildingMenuManager& menus = *menu_->manager;
  ScreenCover::SetActive(true);
  // The button is shrunk to 0 before it is switched on below, so it does not flash up at full
  // size. The cover stays until it has grown.
  ScaleTo(menus.BackButtonTM().SetScale(0), 1, 0.2f).OnComplete([] {
    ScreenCover::SetActive(false);
  });
  menus.BackButtonSetActive(true);
}

}  // namespace game
