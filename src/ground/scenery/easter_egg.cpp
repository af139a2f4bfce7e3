/*
 * Plays a hidden scene that unlocks after the ending. The manager puts up the sign, listens for
 * bumps against the left edge and, at the hundredth, triggers the animator, which calls back into
 * the tree's steps. The last of these flies the heart to the player and opens the player's eyes.
 */
#include "ground/scenery/easter_egg.hpp"

#include "core/sound/sound_manager.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/tween/animator/animator.hpp"
#include "engine/tween/tween.hpp"
#include "player/looks/player_eyes.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kBumpsNeeded = 100;
/// In cells a second.
constexpr float kHeartSpeed = 1;

}  // namespace

void easterEggAnim::PlayAnim() { animator->SetTrigger("anim"); }

void easterEggAnim::PlayTreeParticle() { treeParticle->Play(); }

void easterEggAnim::SetTreeRot() {
  preTree->SetActive(false);
  afterTree->SetActive(true);
}

void easterEggAnim::ActivateHeart() { StartRoutine(FlyHeart()); }

Routine easterEggAnim::FlyHeart() {
  co_await ScaleTo(heartOb, 1, 0.6f).Eased(Ease::OutBack);

  const auto player = [] { return PlayerManager::Entity().GetNode().WorldPosition(); };
  const Vec2 start = heartOb->WorldPosition();
  // The time is fixed from the distance at the start, 4 s for 4 cells, while the target is read
  // again at each step. So the heart still lands on a player who walks, only at another speed.
  const float seconds = glm::distance(start, player()) / kHeartSpeed;
  co_await ValueTo(*this, 0, 1, seconds, [this, start, player](float t) {
    heartOb->SetWorldPosition(Lerp(start, player(), t));
  }).Linear();

  co_await ScaleTo(heartOb, 0, 0.4f).Eased(Ease::InBack);
  SoundManager::PlayOneShot(getHeartSound);
  co_await Seconds(0.8f);
  SoundManager::PlayOneShot(wakeUpSound);
  PlayerManager::Entity().GetNode().Require<playerEyes>().ActivateEyes();
}

void easterEggManager::OnFirstFrame() {
  if (SaveManager::saveDataGeneral->alreadyShowEnding) ActivateWoodsign();
}

void easterEggManager::ActivateWoodsign() {
  // The sign's active state also marks the subscription, so a second call cannot subscribe twice.
  if (woodSign->IsActive()) return;
  woodSign->SetActive(true);
  PlayerManager::Entity().OnDoOutofAreaListener.Subscribe(this, &easterEggManager::DooutofArea);
}

void easterEggManager::DooutofArea(Cell playerPos) {
  if (playerPos != Cell{EDGEPOS_LEFT, 0} || StageManager::ActiveStageMode() != StageMode::Normal)
    return;
  PlayerManager& player = PlayerManager::Entity();
  // The || stops before the increment when the player faces another way; such bumps neither count
  // nor reset count_.
  if (player.actionDir != Direction::Left || ++count_ < kBumpsNeeded) return;
  player.OnDoOutofAreaListener.Unsubscribe(this);
  easterEggAnim->PlayAnim();
}

}  // namespace game
