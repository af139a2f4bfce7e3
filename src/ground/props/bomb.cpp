/*
 * Runs a bomb from its fuse to its blast. The end of the fuse and the player's step onto the cell
 * both lead to `ExploAnim`, which must start only once. That routine hides the model, plays the
 * blast, hits the blocks after a short delay and lights the crater before it removes the node.
 */
#include "ground/props/bomb.hpp"

#include "core/sound/sound_manager.hpp"
#include "core/util/circle_range_data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/grid/ground_block_base.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/light/ground_shadows.hpp"
#include "player/player_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr Color kAboutToBlow{1, 0.6f, 0.6f, 1};

}  // namespace

void bomb::Spawn(Cell pos, int exploArea, const Sprite& bombSprite, float chargeTime,
                 float bombScale) {
  pos_ = pos;
  exploArea_ = exploArea;
  GetNode().SetPosition(Vec2(pos));
  holder->SetScale(bombScale);
  if (bombSprite) bombModel->SetSprite(bombSprite);
  PlayerManager::Entity().AfterPlayerMoveListener.Subscribe(this, &bomb::CheckPlayerPos);
  idelCor_ = StartRoutine(IdelAnim(chargeTime));
}

void bomb::CheckPlayerPos(Cell playerPos) {
  if (playerPos != pos_) return;
  // Otherwise the fuse would burn on and set off a second blast.
  idelCor_.Stop();
  StartRoutine(ExploAnim());
}

// A charge of 3 waits 0.5 seconds, swells and reddens for 3 and shrinks for 0.2, so the blast
// starts after 3.7. A charge of zero or less goes off at once.
Routine bomb::IdelAnim(float chargeTime) {
  if (chargeTime > 0) {
    co_await Seconds(chargeTime / 6);
    fuseSource->volume = SaveManager::saveDataSetting->SoundVolume;
    fuseSource->Play();
    ScaleTo(bombModel, 1.25f, chargeTime);
    co_await ColorTo(bombModel, kAboutToBlow, chargeTime);
    co_await ScaleTo(bombModel, 1.07f, 0.2f);
  }
  StartRoutine(ExploAnim());
}

Routine bomb::ExploAnim() {
  // The bomb outlives its blast by about two seconds, in which a step onto its cell must not start
  // another.
  PlayerManager::Entity().AfterPlayerMoveListener.Unsubscribe(this);
  bombModel->GetNode().SetActive(false);
  SoundManager::PlayOneShot(exploSound);
  PlayBlast();
  ValueTo(*this, fuseSource->volume, 0, 0.5f,
          [this](float volume) { fuseSource->volume = volume; });
  co_await Seconds(0.2f);

  // Its ground was dropped in this very frame.
  if (GetNode().IsDoomed()) co_return;
  HitBlocks();
  // Passes false because `HitBlocks` has just given the crater's wall its colliders.
  GroundShadows::Entity().LightUpCircleArea(pos_, exploArea_ + 2, false);
  co_await Seconds(2);
  GetNode().Destroy();
}

// An area of 1 gives a size of 1 and four bursts of 4 particles; an area of 3 gives 1.4 and four
// of 8.
void bomb::PlayBlast() {
  const auto area = static_cast<float>(exploArea_);
  const float size = 0.2f * area + 0.8f;
  const int count = 2 * exploArea_ + 2;
  ParticleSettings& blast = blastParticle->settings;
  blast.radius = 0.8f * area;
  blast.bursts = {{0, count}, {0.03f, count}, {0.06f, count}, {0.09f, count}};
  blast.size = {0.85f * size, 1.8f * size};
  blastFlash->SetScale(std::max(area, 1.f));
  blastParticle->Play();
}

void bomb::HitBlocks() const {
  // The ring beyond the blast is the crater's wall, which debris must land on.
  for (int ring = 1; ring <= exploArea_ + 1; ++ring) {
    for (Cell offset : CircleRangeData::GetRangePos(ring)) {
      GroundBlockBase* block = GroundBlocks::BlockAt(pos_ + offset);
      if (!block) continue;
      if (ring <= exploArea_) block->HitByBomb();
      // A block destroyed by the hit can still be asked here, since its node lasts until the frame
      // ends. One that survived may need a collider as much as the wall does.
      if (!block->IsGone() && block->NeedBoxCollider()) block->SetBlockCollider();
    }
  }
}

}  // namespace game
