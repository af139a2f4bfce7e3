/*
 * Watches the player's row in a ruin and, once per layer, sends a skull round the player that
 * drops curse pieces. The node follows the player while the skull moves relative to it. Anim joins
 * three things: the endless orbit of RotAnim, the growing and shrinking with a spin, and the
 * drops. A layer is marked as played at the end of Anim.
 */
#include "player/events/ruin/ruin_curse_skull.hpp"

#include <glm/trigonometric.hpp>

#include "core/sound/sound_manager.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/tuning/curse_info.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr int kLayerRows = 100;
constexpr float kStartAngle = -280;
/// From the start angle, this leaves the skull upright.
constexpr float kTwirl = 440;
constexpr float kSlowPeriod = 9;
constexpr float kFastPeriod = 4;
constexpr float kDropInterval = 0.15f;

auto& PlayedLayers() { return SaveManager::saveDataGroundOtherRuin->skullAnimPlayed; }

}  // namespace

void ruinCurseSkull::OnFirstFrame() {
  // RotAnim keeps changing this position, so the built one is saved here and PlayAnim restores it
  // for each run.
  skullStartPos_ = skullTM->Position();
  GetNode().SetActive(false);
  PlayerManager::Entity().AfterPlayerMoveListener.Subscribe(this, &ruinCurseSkull::CheckLayer);
}

void ruinCurseSkull::OnLateUpdate() {
  GetNode().SetWorldPosition(PlayerManager::Entity().GetNode().WorldPosition());
}

void ruinCurseSkull::CheckLayer(Cell cell) {
  // Rows that are multiples of 100 belong to no layer. Rows -1 to -99 give layer 0, and row -250
  // gives 2, since the division drops the fraction.
  if (StageManager::ActiveStageMode() != StageMode::Ruin || cell.y % kLayerRows == 0) return;
  const int layer = cell.y / -kLayerRows;
  if (layer >= SaveDataGroundOtherRuin::kLayerCount) return;
  // The layer's mark is set late, so the active node is what keeps further moves from starting a
  // second run meanwhile.
  if (!PlayedLayers()[layer] && !GetNode().IsActive()) PlayAnim(layer);
}

void ruinCurseSkull::PlayAnim(int layerIndex) {
  skullTM->SetScale(0).SetRotation(kStartAngle).SetPosition(skullStartPos_);
  GetNode().SetWorldPosition(PlayerManager::Entity().GetNode().WorldPosition()).SetActive(true);
  StartRoutine(Anim(layerIndex));
}

Routine ruinCurseSkull::Anim(int layerIndex) {
  SoundManager::PlayOneShot(appearSound);
  rotPeriod_ = kSlowPeriod;
  const RoutineHandle rotCor = StartRoutine(RotAnim());
  // -280 - 440 = -720, two full turns, hence upright. The later spin of +440 takes it back to
  // -280.
  SpinTo(skullTM, -kTwirl, 0.95f).Relative();
  co_await ScaleTo(skullTM, 1.f, 1).Eased(Ease::OutBack);
  ChangeRotPeriod(kFastPeriod);
  co_await Seconds(0.2f);
  co_await DropCurseAnim(layerIndex);
  ChangeRotPeriod(kSlowPeriod);
  co_await Seconds(0.2f);
  SpinTo(skullTM, kTwirl, 0.7f).Relative();
  co_await ScaleTo(skullTM, 0.f, 0.7f).Eased(Ease::InBack);

  // RotAnim loops without end, so it has to be stopped by its handle.
  rotCor.Stop();
  PlayedLayers()[layerIndex] = true;
  TutorialManager::PlayTutorial(TutorialName::Curse, 1);
  GetNode().SetActive(false);
}

Routine ruinCurseSkull::DropCurseAnim(int layerIndex) {
  const int levels = CurseInfo::Entity().skullAddCurseLvList.at(layerIndex);
  // The last piece carries what remains: 10 experience falls as 3, 3, 3 and 1.
  for (int left = levels * GeneralBagCurse::ExpPerLv; left > 0; left -= ValuePerBigCurse) {
    co_await Seconds(kDropInterval);
    // Read anew for each piece, because the skull keeps circling between drops.
    const Vec2 place = skullTM->WorldPosition();
    DropItemCreator::DropBigRuinCurse({RoundToInt(place.x), RoundToInt(place.y)},
                                      std::min(ValuePerBigCurse, left));
  }
}

Routine ruinCurseSkull::RotAnim() {
  while (true) {
    // The minus sign makes it turn clockwise. A period of 4 s at 60 frames per second gives -1.5
    // degrees a frame.
    const float angle = glm::radians(-360 * Clock::Delta() / rotPeriod_);
    const Vec2 from = skullTM->Position();
    // A plain rotation about the node's origin, where the player is; it keeps the distance.
    skullTM->SetPosition(from * std::cos(angle) + Vec2{-from.y, from.x} * std::sin(angle));
    co_await NextFrame();
  }
}

// RotAnim reads the period every frame, so easing it changes the speed without a jump in place.
void ruinCurseSkull::ChangeRotPeriod(float period) {
  ValueTo(*this, rotPeriod_, period, 0.5f, [this](float value) { rotPeriod_ = value; });
}

}  // namespace game
