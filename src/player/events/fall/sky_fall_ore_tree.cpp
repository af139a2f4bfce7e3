/*
 * Makes the copied tree for the fall and lets its leaves react to the player. StartFall builds the
 * copy and puts a SkyFallOreTreeLeaf on each leaf; each of these watches the player's height by
 * itself and borrows the manager's sounds and emitter. EndFall removes the copy with its leaves.
 */
#include "player/events/fall/sky_fall_ore_tree.hpp"

#include "core/sound/sound_manager.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace game {
namespace {

constexpr float kNarrowestLeaf = 5;
constexpr float kLeafReach = 0.4f;

}  // namespace

void SkyFallOreTreeAnimManager::StartFall() {
  if (!copyBaseOb || !copyBaseOb->IsShown()) return;
  const Creation creation;
  copyOb_ = GetNode().AddChild("ore_tree_copy").SetWorldPosition(copyBaseOb->WorldPosition());
  copyOb_->Add<SortingGroup>(kCopyOrder);
  for (const Ref<SpriteRenderer>& leaf : buildCopy(*copyOb_)) {
    leaf->GetNode().Add<SkyFallOreTreeLeaf>().InitSet(*this);
  }
}

void SkyFallOreTreeAnimManager::EndFall() {
  // There may be no copy, as StartFall makes none while the tree is missing or hidden.
  if (copyOb_) copyOb_->Destroy();
}

void SkyFallOreTreeLeaf::InitSet(SkyFallOreTreeAnimManager& manager) {
  manager_ = manager;
  // A leaf 4 wide is switched off here and never rustles; one 5 wide stays on.
  if (GetNode().Require<SpriteRenderer>().Size().x < kNarrowestLeaf) SetEnabled(false);
}

void SkyFallOreTreeLeaf::OnUpdate() {
  const Vec2 player = manager_->playerTM->WorldPosition();
  // Waits until the player is no more than 0.4 above the leaf's position: a leaf at 3 reacts from
  // 3.4 down.
  if (player.y > GetNode().WorldPosition().y + kLeafReach) return;
  RandomStream& random = Random::Cosmetic();
  const std::vector<AudioClip>& sounds = manager_->leafSounds;
  SoundManager::PlayOneShotRand(sounds[random.Int(0, static_cast<int>(sounds.size()))], 1, 0.95f,
                                1.05f);
  Shake(*this, 0.5f, Vec2{0.23f, 0.07f});
  manager_->leafParticle->GetNode().SetWorldPosition(player);
  manager_->leafParticle->Emit(random.Int(3, 6));
  // Without this, the leaf would rustle again on each update while the player is below it.
  SetEnabled(false);
}

}  // namespace game
