/*
 * Lays a temporary copy of the crown in front of the falling player and lets each wide enough row
 * rustle once. `StartFall` builds the rows, each row then watches the player's height by itself,
 * and `EndFall` destroys them all. The rows share the manager's sounds and single leaf emitter.
 */
#include "workshop/ore_tree/looks/sky_fall_ore_tree.hpp"

#include <algorithm>

#include "core/sound/sound_manager.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace game {
namespace {

/// A narrower row does not reach over to where the player falls.
constexpr float kNarrowestRustle = 5;
constexpr float kTouchHeight = 0.4f;

}  // namespace

void SkyFallOreTreeAnimManager::StartFall() {
  if (!copyBaseOb->IsShown()) return;
  std::vector<SpriteRenderer*> rows;
  copyBaseOb->CollectBelow(rows);
  // All copies share one order, so the one made last, the lowest, is in front.
  std::ranges::sort(rows, {}, &SpriteRenderer::SortingOrder);

  copyOb_ = GetNode().AddChild("crown_copy");
  // Disabled rows are too narrow to show at the present level and get no copy. World positions are
  // used because the copy hangs under another parent.
  for (const SpriteRenderer* row : rows) {
    if (!row->IsEnabled()) continue;
    Node& node = copyOb_->AddChild("row").SetWorldPosition(row->GetNode().WorldPosition());
    node.Add<SpriteRenderer>(row->GetSprite(), kCopyOrder)
        .SetTiled(row->Size())
        .SetColor(row->GetColor());
    node.Add<SkyFallOreTreeLeaf>().InitSet(*this);
    leafParticle->SetColor(row->GetColor());
  }
}

void SkyFallOreTreeAnimManager::EndFall() {
  if (copyOb_) copyOb_->Destroy();
}

void SkyFallOreTreeLeaf::InitSet(SkyFallOreTreeAnimManager& manager) {
  manager_ = manager;
  // A narrow row stays visible but is never updated: one 4.5 wide is drawn without rustling.
  SetEnabled(GetNode().Require<SpriteRenderer>().Size().x >= kNarrowestRustle);
}

void SkyFallOreTreeLeaf::OnUpdate() {
  const Vec2 player = manager_->playerTM->WorldPosition();
  // Height alone decides; a row at 10 reacts once the player is at 10.4 or lower.
  if (player.y > GetNode().WorldPosition().y + kTouchHeight) return;
  const std::vector<AudioClip>& sounds = manager_->leafSounds;
  const int pick = Random::Cosmetic().Int(0, static_cast<int>(sounds.size()));
  SoundManager::PlayOneShotRand(sounds[pick], 1, 0.95f, 1.05f);
  Shake(GetNode(), 0.5f, Vec2(0.23f, 0.07f));
  manager_->leafParticle->GetNode().SetWorldPosition(player);
  manager_->leafParticle->Emit(Random::Cosmetic().Int(3, 6));
  // Stops further updates, so the rustle cannot repeat while the player is below the row.
  SetEnabled(false);
}

}  // namespace game
