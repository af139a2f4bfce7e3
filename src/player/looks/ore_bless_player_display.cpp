/*
 * Answers the playBlessParticle hook by throwing one picture of the blessing's ore off the player.
 * The display keeps one slot for each blessing and fills it on first use, when InitSet gives the
 * new particle its sprite and colours; later calls reuse it.
 */
#include "player/looks/ore_bless_player_display.hpp"

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/run_hooks.hpp"
#include "core/util/color_ext.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "player/player_manager.hpp"

namespace game {

void oreBlessPlayerParticle::InitSet(const OreBlessData* bless) {
  const OreData* ore = bless->oreData();
  particle->settings.sprites = {ore->oreSprite};
  particle->settings.trail.color = ore->oreColor.WithAlpha(0.4f);
  const Color glitter = ore->oreColor.WithAlpha(0.45f);
  particle->wake->settings.color = {glitter, ColorExt::ToBright(glitter, 0.15f)};
}

void oreBlessPlayerParticle::ShowParticle(Direction dir) {
  // A quarter turn for each step of Direction: the value 2 gives -180, which turns the upward aim
  // downwards.
  particle->GetNode().SetRotation(-90.f * static_cast<float>(dir));
  particle->Emit(1);
}

void oreBlessPlayerDisplay::OnCreate() {
  SceneEntity::OnCreate();
  // Sized only here, so a DataID must be below the list's length, or at() throws.
  particles_.resize(OreBlessDataList::Entity().list.size());
  RunHooks::Current().playBlessParticle = [](const OreBlessData* bless) {
    Entity().PlayParticle(bless);
  };
}

void oreBlessPlayerDisplay::PlayParticle(const OreBlessData* bless) {
  Ref<oreBlessPlayerParticle>& particle = particles_.at(bless->DataID);
  if (!particle) {
    particle = Instantiate(particleTemplate, GetNode());
    particle->InitSet(bless);
  }
  particle->ShowParticle(DirectionExt::Reverse(PlayerManager::Entity().actionDir));
}

}  // namespace game
