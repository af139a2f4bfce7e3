/*
 * Runs the batch opening from the tap to the result window. OpenMenu restores whatever an earlier
 * run moved or shrank and takes the list of artifacts to open; that same list feeds the counts on
 * the heaps and is handed to the reward window at the end. A tap starts OpenAnim, which sends each
 * heap into the big haniwa, swells it and sets off the bursts. This class changes nothing in the
 * bag itself.
 */
#include "workshop/artifacts/batch/big_haniwa_open_menu.hpp"

#include "core/sound/sound_manager.hpp"
#include "core/widgets/event_trigger_method.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/artifact_info.hpp"
#include "workshop/artifacts/artifact_menu.hpp"
#include "workshop/artifacts/batch/big_haniwa_reward.hpp"

namespace game {
namespace {

constexpr float kFlightTime = 1;
constexpr float kFlightSway = 0.5f * kPixelsPerWorldUnit;
constexpr float kLandingHeight = 0.2f * kPixelsPerWorldUnit;
constexpr float kReadyHeight = 9;

void ShowCount(Label& text, int count) { text.SetText(fmt::format("×{}", count)); }

}  // namespace

void bigHaniwaOpenMenu::InitSet(buildingMenu_ArtifactOpen& menu) {
  menu_ = menu;
  EventTriggerMethod::SetEvent(*tapPanel, PointerEventKind::Click, [this] { OpenBig(); });
  // Saved because OpenAnim moves the big haniwa away from where the scene put it. OpenMenu needs
  // this value, so InitSet has to run first.
  bigHaniwaDefPos_ = bigHaniwaRTM->Position();
  bigHaniwaReward->InitSet(menu);
}

void bigHaniwaOpenMenu::OpenMenu() {
  tapPanel->SetActive(true);
  titleTextOb->SetActive(true);
  bigHaniwaRTM->SetScale(1).SetPosition(bigHaniwaDefPos_);
  bigHaniwaReward->ResetWindow();

  const ItemList<ArtifactInfo>& bag = GeneralBagArtifact::BagList();
  // Takes from the front of the bag, at most MaxInspectCount. It is a copy, so the counts and the
  // reward window work on one fixed selection.
  targetArtifactInfos_.assign(
      bag.begin(), bag.begin() + std::min(GeneralBagArtifact::GetSum(), MaxInspectCount));
  for (size_t type = 0; type < heaps.size(); ++type) {
    heaps[type].artifactRTM->SetScale(1);
    ShowCount(*heaps[type].artifactCountText, CountOf(type));
  }
}

int bigHaniwaOpenMenu::CountOf(size_t type) const {
  return static_cast<int>(std::ranges::count(targetArtifactInfos_, static_cast<ArtifactType>(type),
                                             &ArtifactInfo::artifactType));
}

void bigHaniwaOpenMenu::OpenBig() {
  menu_->manager->BackButtonSetActive(false);
  titleTextOb->SetActive(false);
  // With the panel off, a second tap cannot start a second OpenAnim.
  tapPanel->SetActive(false);
  SoundManager::PlaySubButton();
  StartRoutine(OpenAnim());
}

Routine bigHaniwaOpenMenu::OpenAnim() {
  co_await Seconds(0.8f);
  for (size_t type = 0; type < heaps.size(); ++type) {
    // Not awaited: the flight lasts 1 second, so the 1.2 seconds below let one heap land before
    // the next leaves.
    Gather(heaps[type], CountOf(type));
    co_await Seconds(1.2f);
  }
  co_await Seconds(0.7f);
  SoundManager::PlayOneShot(readySound);
  MoveYTo(bigHaniwaRTM, kReadyHeight, 1).Eased(Ease::OutBack);
  ScaleTo(bigHaniwaRTM, 1.3f, 1).Eased(Ease::OutBack);
  co_await Seconds(1.2f);
  // With two heaps and four bursts, the window opens about 6.4 seconds after the tap.
  for (const auto& burst : openParticles) {
    SoundManager::PlayOneShotRand(openSound);
    burst->Play();
    co_await Seconds(0.3f);
  }
  co_await Seconds(0.1f);
  bigHaniwaReward->OpenReward(targetArtifactInfos_);
}

void bigHaniwaOpenMenu::Gather(const Heap& heap, int count) {
  RandomStream& random = Random::Cosmetic();
  const Vec2 start = heap.artifactRTM->WorldPosition();
  const Vec2 end = bigHaniwaRTM->WorldPosition() + Vec2(0, kLandingHeight);
  // A random offset for the midpoint bends each flight differently.
  const Vec2 sway{random.Float(-kFlightSway, kFlightSway), random.Float(-kFlightSway, kFlightSway)};

  SoundManager::PlayOneShot(moveSound, 0.35f);
  Node& flyer = heap.animArtifactRTM->SetWorldPosition(start);
  ScaleTo(flyer, 1, 0.2f);
  // Shrinks from 0.8 to 1.0 seconds, so the flyer vanishes just as it lands.
  ScaleTo(flyer, 0, 0.2f).Delayed(0.8f);
  WorldMoveAlong(flyer, {(start + end) / 2.f + sway, end}, kFlightTime, PathType::CatmullRom)
      .OnComplete([this] {
        SoundManager::PlayOneShot(setSound);
        ScaleTo(bigHaniwaRTM, 1.2f, 0.1f).Linear().Yoyo();
      });
  // The callbacks run after this call has returned, so they hold a copy of the heap's references.
  // The count reaches 0 as the flyer lands, and then the heap itself shrinks away.
  CountTo(*this, count, 0, kFlightTime, [heap](int left) {
    ShowCount(*heap.artifactCountText, left);
  }).OnComplete([heap] { ScaleTo(heap.artifactRTM, 0, 0.3f); });
}

}  // namespace game
