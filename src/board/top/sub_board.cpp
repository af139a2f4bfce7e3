/*
 * Slides the hanging board between its starting height and 0, and keeps rope, sounds and particles
 * in step. GoOnField tucks the rope and closes the board, GoInGround frees the rope and enables
 * taps, and OnTap then toggles the board.
 */
#include "board/top/sub_board.hpp"

#include "board/top/pull_rope.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "ground/tuning/ground_info.hpp"
#include "state/ground/stage_manager.hpp"

namespace game {
namespace {

constexpr float kMoveSpeed = 600;
constexpr float kOpenEffectDelay = 0.25f;
constexpr float kCloseEffectDelay = 0.1f;
constexpr float kMakeWaySeconds = 0.25f;

}  // namespace

void subBoard::OnFirstFrame() {
  // Set once by hand, since the listener reports only later stage changes.
  SetParticleSprites();
  StageManager::OnChangeStageModeListener.Subscribe(this, &subBoard::SetParticleSprites);
}

void subBoard::SetParticleSprites() {
  const GroundInfoBase& ground = CurrentGroundInfo();
  for (const Ref<ParticleEmitter>& emitter : {openParticle, closeParticle}) {
    emitter->settings.sprites = {ground.topmenuParticleSprite0, ground.topmenuParticleSprite1};
  }
}

void subBoard::GoOnField() {
  pullRope->FixRope();
  tapArea->SetActive(false);
  MoveTo(closeYPos_);
  modeOpen_ = false;
}

void subBoard::GoInGround() {
  pullRope->FreeRope();
  tapArea->SetActive(true);
}

void subBoard::OnTap() {
  if (moveTween_.GetTween()) return;
  // The delayed call keeps its own copy, so sound and particles match this tap even if GoOnField
  // closes the board meanwhile.
  const bool open = modeOpen_ = !modeOpen_;
  MoveTo(open ? 0 : closeYPos_).Eased(Ease::InOutBack);
  pullRope->Tug();
  DelayedCall(*this, open ? kOpenEffectDelay : kCloseEffectDelay, [this, open] {
    SoundManager::PlayOneShot(open ? openSound : closeSound);
    (open ? openParticle : closeParticle)->Play();
  }).Unscaled();
}

void subBoard::MakeWay(bool away) {
  // Touches are switched at once, without waiting for the fade.
  group->blocksRaycasts = !away;
  fadeTween_.SetTween(FadeTo(group, away ? 0 : 1, kMakeWaySeconds));
}

Tween subBoard::MoveTo(float y) {
  return moveTween_.SetTween(AnchoredMoveYTo(*this, y, kMoveSpeed).BySpeed());
}

}  // namespace game
