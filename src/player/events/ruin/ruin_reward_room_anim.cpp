/*
 * Runs the celebration in the reward room of a ruin. CheckPlayAnim starts Anim if the save still
 * holds a pending clear event; Anim counts the clear, lights the room, takes the controls away,
 * opens the window, waits for the close button and gives the controls back. Whether the clear is
 * new or repeated is settled once in CountClear and then decides the framing, the result line and
 * the swapping of texts.
 */
#include "player/events/ruin/ruin_reward_room_anim.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/text/label.hpp"
#include "ground/light/ground_shadows.hpp"
#include "ground/tuning/ruin_info.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/crossing/in_ground_uis.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

using CamMode = playerCameras::CamMode;

// The room with its walls, its roof and its floor.
constexpr int kRoomHalfWidth = 7;
// With the roof at -500 and the floor at -504, the open rows between them are -501 to -503.
constexpr int kRoofRow = -500;
constexpr int kFloorRow = -504;

constexpr float kSwapTime = 3.3f;

struct Framing {
  float fontSize;
  float cameraHeight;
  float windowHeight;
};
// The values are font size, camera height and window height, in that order.
constexpr Framing kNewClearFraming{75, 3.1f, 850};
constexpr Framing kRepeatFraming{70, 3.0f, 810};

SaveDataGroundOtherRuin& Ruin() { return *SaveManager::saveDataGroundOtherRuin; }

/// Returns whether it is the first clear of so high a rank.
bool CountClear() {
  const int rank = Ruin().ruinRank;
  std::vector<int>& counts = SaveManager::saveDataRuin->ruinClearCounts;
  // The list grows on demand: with two entries, clearing rank 3 resizes it to four, and the new
  // entries start at 0.
  if (std::ssize(counts) <= rank) counts.resize(rank + 1);
  ++counts[rank];
  // Clearing the highest rank again, or a lower one, counts as a repeat.
  if (rank <= Ruin().clearRuinRank) return false;
  Ruin().clearRuinRank = rank;
  return true;
}

/// Lights the room, and half lights the ring around it.
void LightRoom() {
  // One cell wider than the room on every side: x from -8 to 8 and y from -499 down to -505. Cells
  // without a shadow are skipped.
  for (int x = -kRoomHalfWidth - 1; x <= kRoomHalfWidth + 1; ++x) {
    for (int y = kRoofRow + 1; y >= kFloorRow - 1; --y) {
      shadow* darkness = GroundShadows::Entity().ShadowAt({x, y});
      if (!darkness) continue;
      const bool inside = std::abs(x) <= kRoomHalfWidth && y <= kRoofRow && y >= kFloorRow;
      inside ? darkness->LightUp(true) : darkness->LightUpHalf(true);
    }
  }
}

LocString ResultLine(int rank, bool newClear) {
  if (!newClear) {
    // CountClear has already run, so this number includes the present clear.
    return LocString("OtherWindow", "Ruin_SubRepeat")
        .With("Count", SaveManager::saveDataRuin->ruinClearCounts[rank]);
  }
  // At the limit there is no next rank to announce. With a limit of 10, clearing rank 9 names rank
  // 10, and clearing rank 10 gets the other line.
  if (rank >= RuinInfo::Entity().RuinRankLimit) return LocString("OtherWindow", "Ruin_SubMaxClear");
  return LocString("OtherWindow", "Ruin_SubUnlock").With("Rank", rank + 1);
}

}  // namespace

void ruinRewardRoomAnim::CheckPlayAnim() {
  if (Ruin().playClearEvent) StartRoutine(Anim());
}

Routine ruinRewardRoomAnim::Anim() {
  // Cleared first, since CheckPlayAnim is called again for moves along the room's top row and
  // would otherwise start a second run.
  Ruin().playClearEvent = false;
  const bool newClear = CountClear();
  LightRoom();
  playerCameras::Entity().SetMode(CamMode::RuinGoal);
  ScreenCover::SetActive(true);
  SoundManager::PlayOneShot(reachSound);
  PrepareWindow(newClear);
  controls.TakeAway();
  co_await Seconds(1.5f);

  co_await OpenWindow(newClear);
  // The cover is lifted once the buttons have unfolded; CloseWindow puts it back while they fold.
  ScreenCover::SetActive(false);
  co_await WaitForClick(closeButton);
  co_await CloseWindow();
  controls.inGroundUis->SetLookable(true, false);
  controls.GiveBack();
}

void ruinRewardRoomAnim::PrepareWindow(bool newClear) const {
  const Framing& framing = newClear ? kNewClearFraming : kRepeatFraming;
  titleLocStrEvent->SetVariable("Rank", Ruin().ruinRank);
  subText->SetFontSize(framing.fontSize).SetText(ResultLine(Ruin().ruinRank, newClear));
  // The swap of a previous run may have stopped with either text showing, so both are set: the
  // result line active, the ore line not.
  subText->SetAlpha(0).GetNode().SetScale(1.7f).SetActive(true);
  getOreLocStrEvent->SetVariable("Count",
                                 SaveManager::saveDataGeneral->repeatClear_getOreCountRuin);
  getOreLocStrEvent->GetNode().SetActive(false);
  detailText->SetAlpha(0).GetNode().SetScale(0.9f);
  windowRTM->SetHeight(framing.windowHeight).SetScale(0).SetActive(true);
  tweenButtonTM->SetScale({1, 0});
  closeButton->GetNode().SetScale({1, 0});
  playerCameras::Entity()
      .GetCam(CamMode::RuinGoal)
      .GetNode()
      .SetPosition({0, framing.cameraHeight});
}

Routine ruinRewardRoomAnim::OpenWindow(bool newClear) {
  SoundManager::PlayOneShot(SoundList::Entity().openWindow);
  co_await PopOpen(*windowRTM, 0.3f);
  co_await Seconds(1);
  SoundManager::PlayOneShot(appearDetailSound);
  FadeTo(detailText, 1, 0.2f);
  co_await ScaleTo(detailText, 1.f, 0.2f);
  co_await Seconds(1);
  SoundManager::PlayOneShot(appearUnlockSound);
  FadeTo(subText, 1, 0.7f);
  co_await ScaleTo(subText, 1.f, 0.9f).Eased(Ease::OutBack);
  // Only a repeat alternates with the ore count; a new clear keeps its result line in view.
  if (!newClear) subTextCor_ = StartRoutine(SubTextAnim());
  co_await Seconds(1.1f);
  Unfold(*tweenButtonTM);
  co_await Unfold(closeButton->GetNode());
}

Routine ruinRewardRoomAnim::CloseWindow() {
  playerCameras::Entity().SetMode(CamMode::Ground);
  ScreenCover::SetActive(true);
  // SubTextAnim has no end of its own, so it is stopped before the window closes.
  subTextCor_.Stop();
  EndCloseAnim(*tweenButtonTM);
  EndCloseAnim(closeButton->GetNode());
  co_await EndCloseAnim(*windowRTM);
  co_await Seconds(0.3f);
  ScreenCover::SetActive(false);
}

Routine ruinRewardRoomAnim::SubTextAnim() {
  for (bool showOres = true;; showOres = !showOres) {
    // The wait comes first, so the result line stays for 3.3 s before the ores replace it for as
    // long.
    co_await RealSeconds(kSwapTime);
    subText->GetNode().SetActive(!showOres);
    getOreLocStrEvent->GetNode().SetActive(showOres);
  }
}

}  // namespace game
