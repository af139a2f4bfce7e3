#include "ground/feedback/hit_particles.hpp"

#include "core/util/color_ext.hpp"
#include "core/util/direction.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "player/player_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kShadeRange = 0.1f;

}  // namespace

void criticalParticle::InitSet() {
  thisParticle->Stopped.Subscribe(this, [this] {
    SetUsable(true);
    GetNode().SetActive(false);
  });
}

void criticalParticle::PlayParticle(Cell blockPos) {
  SetUsable(false);
  const Direction face = DirectionExt::Reverse(PlayerManager::Entity().actionDir);
  GetNode()
      .SetPosition(Vec2(blockPos) + 0.5f * DirectionExt::ToV2(face))
      .SetRotation(DirectionExt::ToRot(face) + 180)
      .SetActive(true);
  thisParticle->Play();
}

void hitParticle::PlayParticle(Cell pos, Color color) {
  for (const Ref<ParticleEmitter>& emitter : tinted) {
    emitter->settings.color = {ColorExt::ToDark(color, kShadeRange),
                               ColorExt::ToBright(color, kShadeRange)};
  }
  criticalParticle::PlayParticle(pos);
}

void CriticalParticleCreator::OnCreate() {
  SceneEntity::OnCreate();
  pool_ = {particleTemplate, GetNode()};
}

void CriticalParticleCreator::PlayCriticalParticle(Cell blockPos) {
  Entity().pool_.GetEntity().PlayParticle(blockPos);
}

void BlockHitParticleCreator::OnCreate() {
  SceneEntity::OnCreate();
  Node& damageParent = GetNode().AddChild("damage");
  Node& destroyParent = GetNode().AddChild("destroy");
  damagePoolNormal_ = {damageNormal, damageParent};
  destroyPoolNormal_ = {destroyNormal, destroyParent};
  damagePoolRich_ = {damageRich, damageParent};
  destroyPoolRich_ = {destroyRich, destroyParent};
}

bool BlockHitParticleCreator::RichEffect() { return SaveManager::saveDataSetting->richDigEffect; }

void BlockHitParticleCreator::PlayDamageParticle(Cell pos, Color color) {
  auto& pool = RichEffect() ? Entity().damagePoolRich_ : Entity().damagePoolNormal_;
  pool.GetEntity().PlayParticle(pos, color);
}

void BlockHitParticleCreator::PlayDestroyParticle(Cell pos, Color color) {
  auto& pool = RichEffect() ? Entity().destroyPoolRich_ : Entity().destroyPoolNormal_;
  pool.GetEntity().PlayParticle(pos, color);
}

}  // namespace game
