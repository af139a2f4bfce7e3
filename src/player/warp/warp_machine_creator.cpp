/*
 * Keeps the machine nodes in step with the loaded ground and runs a warp as a routine behind a
 * dark screen. WarpPlayer counts the warp, chooses at most one event and starts Warp, which fades
 * out, plays the event, moves the player and fades in. Two flags, cleared by callbacks, hold the
 * routine back until the fade and the event have ended. The count toward the next ad lives in the
 * save data.
 */
#include "player/warp/warp_machine_creator.hpp"

#include "core/data/common/common_data.hpp"
#include "core/motion/fade_canvas.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/locale/loc_string.hpp"
#include "ground/grid/ground_manager.hpp"
#include "player/companions/player_follow_ghosts.hpp"
#include "player/companions/player_pet_haniwas.hpp"
#include "player/looks/player_model.hpp"
#include "player/player_manager.hpp"
#include "player/warp/warp_rules.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kAdNoticeTime = 1.5f;
constexpr float kReviewNoticeTime = 1;
constexpr float kSettleTime = 0.2f;
constexpr float kFadeInDelay = 0.5f;

}  // namespace

void warpMachineCreator::OnCreate() {
  SceneEntity::OnCreate();
  GroundManager::OnStartLoadGroundListener.Subscribe(this, &warpMachineCreator::InitCreate);
  GroundManager::OnDestroyMapsListener.Subscribe(this, &warpMachineCreator::DestroyAllMachines);
}

std::string warpMachineCreator::EventName(BeforeWarpEvent event) {
  if (event == BeforeWarpEvent::Ad) return Localize("OtherWindow", "WarpText_Ad");
  if (event == BeforeWarpEvent::Review) return Localize("OtherWindow", "WarpText_Review");
  return {};
}

void warpMachineCreator::InitCreate() {
  for (Cell cell : StageManager::CurrentGroundOtherSaveData().warpMachinePosList)
    CreateMachine(cell);
  // The one-way machine is not in the saved list, so it is made here at each load. It shares the
  // parent with the others and goes with them in DestroyAllMachines.
  if (StageManager::ActiveStageMode() == StageMode::Ruin) {
    Instantiate(oneWayTemplate, *parent).SetWorldPosition(Vec2(RuinOneWayWarpPos));
  }
}

void warpMachineCreator::CreateMachine(Cell cell) {
  Instantiate(machineTemplate, *parent).SetWorldPosition(Vec2(cell));
}

void warpMachineCreator::DestroyAllMachines() { parent->DestroyChildren(); }

void warpMachineCreator::WarpPlayer(Cell target, Action afterFadeMethod,
                                    bool ignoreBeforeWarpEvent) {
  SoundManager::PlayOneShot(warpSound);
  SaveDataGeneral& save = *SaveManager::saveDataGeneral;
  // This needs the player's old row, so it runs before the routine moves the player. Warps that
  // ignore events count as well.
  if (CountsTowardAd(PlayerManager::Entity().playerPos.y, target.y, save.alreadyShowEnding)) {
    ++save.WarpCountForAd;
  }
  // The count already includes this warp: from 4 it rises to 5, and an ad may follow at once.
  const BeforeWarpEvent event = ignoreBeforeWarpEvent ? BeforeWarpEvent::None : DueEvent();
  // A review request resets the count too, which puts the next ad at least five counted warps
  // away.
  if (event != BeforeWarpEvent::None) save.WarpCountForAd = 0;
  StartRoutine(Warp(target, std::move(afterFadeMethod), event));
}

warpMachineCreator::BeforeWarpEvent warpMachineCreator::DueEvent() const {
  const SaveDataGeneral& save = *SaveManager::saveDataGeneral;
  // Rows are negative below ground, so a record of -400 or deeper qualifies and -399 does not. The
  // review comes before the ad when both are due.
  if (!save.AllreadyRequestReview && save.ReachHeightRecord <= RequestReviewHeight &&
      CommonData::Entity().GetEquipGimlo(EquipNumber::Zero, EquipIndex::One)) {
    return BeforeWarpEvent::Review;
  }
  // If no ad is ready the count is kept and goes on rising, so a later warp can still show one.
  if (save.WarpCountForAd >= ShowAdWarpCount && services.IsAdReady()) return BeforeWarpEvent::Ad;
  return BeforeWarpEvent::None;
}

Routine warpMachineCreator::Warp(Cell target, Action afterFadeMethod, BeforeWarpEvent event) {
  FadeCanvas& fade = FadeCanvas::Entity();
  // The flag is set before the call. If the fade ended at once, setting it afterwards would undo
  // the callback and the wait would never end.
  waitFadeOut_ = true;
  fade.FadeOut([this] { waitFadeOut_ = false; }, EventName(event), kFadeTime);
  co_await While([this] { return waitFadeOut_; });
  if (event != BeforeWarpEvent::None) co_await PlayEvent(event);

  fade.SetText({});
  // The screen is dark here, so the caller can change the scene unseen before the player is moved.
  if (afterFadeMethod) afterFadeMethod();
  PlayerManager::Entity().WarpPlayer(target);
  playerModel->SetActionDir(Direction::Left);
  // The companions are placed after the player has moved and before the fade in.
  playerPetHaniwas::Entity().ForceSetHaniwasPos();
  playerFollowGhosts::Entity().ForceSetGhostsPos();
  co_await RealSeconds(kSettleTime);
  fade.FadeIn(kFadeInDelay, kFadeTime);
}

Routine warpMachineCreator::PlayEvent(BeforeWarpEvent event) {
  whileEvent_ = true;
  const Action after = [this] { whileEvent_ = false; };
  if (event == BeforeWarpEvent::Ad) {
    // The game may not come back from an ad.
    services.PauseGameSave();
    co_await RealSeconds(kAdNoticeTime);
    services.ShowIntAd(after);
  } else {
    co_await RealSeconds(kReviewNoticeTime);
    // Only IsAdReady has a default, so the creator's owner must set RequestReview before a review
    // falls due. The screen stays dark until `after` has run.
    services.RequestReview(after);
  }
  co_await While([this] { return whileEvent_; });
}

}  // namespace game
