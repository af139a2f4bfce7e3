/*
 * Shows the worn amulet on the sideways and the upright figure and animates it by its animation
 * type. SetActive loads the looks and, for the two looping types, builds a sequence of two frames;
 * SetDeactive clears all that again. The player's move events drive a walking flag with a short
 * delay at the end, and ShowMoving turns each change of that flag into a shift, another frame, or
 * playing and pausing the sequence.
 */
#include "player/companions/player_amulet.hpp"

#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/player_manager.hpp"
#include "state/items/amulet_info.hpp"

namespace game {
namespace {

using enum OreAmuletData::AnimationType;

/// How far an amulet that shifts lags behind, or rides up.
constexpr float kShift = 0.03f;
/// A move that follows the last within so many frames is part of the same walk.
constexpr int kFramesBetweenMoves = 3;

}  // namespace

void playerAmulet::OnFirstFrame() {
  PlayerManager& player = PlayerManager::Entity();
  player.BeforePlayerMoveListener.Subscribe(this, [this](Cell) { BeforeMove(); });
  player.AfterPlayerMoveListener.Subscribe(
      this, [this](Cell) { endMoveCor_ = StartTask(EndMoveMode()); });
}

void playerAmulet::SetActive(const AmuletPtr& amulet) {
  worn_ = amulet->MainOreAmuletData();
  for (const Ref<SpriteRenderer>& renderer : {srenYoko, srenTate}) {
    renderer->SetColor(amulet->AmuletColor());
    renderer->GetNode().SetActive(true);
  }
  const Sprite& mark = curseSprites.at(static_cast<size_t>(amulet->curseState));
  for (const Ref<ParticleEmitter>& particles : curseParticles) {
    // The sprite is set before the node is activated, because the emitter starts playing on
    // activation.
    particles->settings.sprites = {mark};
    particles->GetNode().SetActive(static_cast<bool>(mark));
  }
  ShowFrame(0);

  // The sequence of the previous amulet must go even if the new one does not animate, or it would
  // keep switching the frames.
  animSeq_.Kill();
  if (worn_->animationType != WhileMoveAnim && worn_->animationType != Always) return;
  animSeq_ = Sequence(*this)
                 .Call([this] { ShowFrame(0); })
                 .Wait(worn_->animTime)
                 .Call([this] { ShowFrame(1); })
                 .Wait(worn_->animTime)
                 .Loops(kForever);
  // Built paused: BeforeMove starts it through ShowMoving when a walk begins.
  if (worn_->animationType == WhileMoveAnim) animSeq_.Pause();
}

void playerAmulet::SetDeactive() {
  worn_ = nullptr;
  srenYoko->GetNode().SetActive(false);
  srenTate->GetNode().SetActive(false);
  for (const Ref<ParticleEmitter>& particles : curseParticles)
    particles->GetNode().SetActive(false);
  // The looping steps read worn_, which is now null, so the sequence must not survive this call.
  animSeq_.Kill();
}

void playerAmulet::ShowFrame(int frame) {
  srenYoko->SetSprite(frame == 0 ? worn_->yokoSkinSprite : worn_->yokoSkinSprite1);
  srenTate->SetSprite(frame == 0 ? worn_->tateSkinSprite : worn_->tateSkinSprite1);
}

// Stopping the pending routine joins moves into one walk: a move that starts 2 frames after the
// last one cancels the 3 frame wait, and the amulet does not flicker back to rest.
void playerAmulet::BeforeMove() {
  if (!std::exchange(moveMode_, true)) ShowMoving(true);
  endMoveCor_.Stop();
}

Routine playerAmulet::EndMoveMode() {
  for (int i = 0; i < kFramesBetweenMoves; ++i) co_await NextFrame();
  if (std::exchange(moveMode_, false)) ShowMoving(false);
}

void playerAmulet::ShowMoving(bool moving) {
  // The walking flag is kept up even with nothing worn, so this is reached without an amulet.
  if (!worn_) return;
  switch (worn_->animationType) {
    case WhileMoveShift:
      // Offsets start from the fixed positions rather than the current one, so repeated walks
      // cannot make the amulet drift.
      srenYoko->GetNode().SetPosition(kYokoPos + Vec2(moving ? kShift : 0, 0));
      srenTate->GetNode().SetPosition(kTatePos + Vec2(0, moving ? kShift : 0));
      break;
    case WhileMoveChange:
      ShowFrame(moving ? 1 : 0);
      break;
    case WhileMoveAnim:
      // Pausing holds whichever frame is showing, and the next walk carries on from there.
      moving ? animSeq_.Play() : animSeq_.Pause();
      break;
    case Always:
      break;
  }
}

}  // namespace game
