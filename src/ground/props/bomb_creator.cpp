/*
 * Bombs asked for during a frame are collected here and set together in the late update. `SetBomb`
 * is static and appends to the scene entity's list; `OnLateUpdate` gives that list to
 * `ResolveBombs` and instantiates what comes back. A fusion also queues the tutorial and plays the
 * particle of the absorbed bomb's blessing.
 */
#include "ground/props/bomb_creator.hpp"

#include "core/data/bless/ore_bless_data.hpp"
#include "engine/tween/tween.hpp"
#include "ground/grid/ground_manager.hpp"
#include "ground/props/bomb.hpp"
#include "player/player_manager.hpp"
#include "player/stats/equip_info.hpp"
#include "player/stats/player_equip_info.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr int kMaxRowsFromPlayer = 20;

void QueueFusionTutorial(float chargeTime) {
  if (TutorialManager::TutorialPlayed(TutorialName::OreTreeCombineBomb)) return;
  DelayedCall(chargeTime + 0.5f, [] {
    TutorialManager::PlayTutorial(TutorialName::OreTreeCombineBomb, 1);
  }).Unscaled();
}

}  // namespace

void bombBlessParticles::PlayBombBless(BombTypeForBless bombTypeForBless) const {
  // Indexed by the enum's value, so the order must follow `BombTypeForBless`. The null in front
  // stands for `None` and plays nothing.
  const std::array<const OreBlessData*, 4> blessings{nullptr, oreBless, crateBless, batteryBless};
  if (const OreBlessData* bless = blessings[static_cast<size_t>(bombTypeForBless)])
    bless->PlayPlayerParticle();
}

void bombCreator::OnCreate() {
  SceneEntity::OnCreate();
  GroundManager::OnDestroyMapsListener.Subscribe(this, [this] { GetNode().DestroyChildren(); });
}

void bombCreator::SetBomb(Cell pos, int exploArea, Sprite bombSprite, float chargeTime,
                          bool enableUnion, BombTypeForBless bombTypeForBless) {
  // 20 rows away still passes, 21 does not. A refused request leaves before the event is raised.
  if (std::abs(pos.y - PlayerManager::Entity().playerPos.y) > kMaxRowsFromPlayer) return;
  // The bonus goes into each request, so fusion adds it again: two requests of area 2 with a bonus
  // of 1 fuse to 3 + 3 = 6, at scale 1.5.
  const int areaPlus = playerEquipInfo::Current().BombAreaPlus;
  OnUseBombAreaPlus.Raise();
  Entity().bombInfos_.push_back({.pos = pos,
                                 .exploArea = exploArea + areaPlus,
                                 .bombSprite = std::move(bombSprite),
                                 .chargeTime = chargeTime,
                                 .enableUnion = enableUnion,
                                 .bombTypeForBless = bombTypeForBless});
}

void bombCreator::OnLateUpdate() {
  if (bombInfos_.empty()) return;
  const auto onFused = [this](const BombInfo& absorbed) {
    QueueFusionTutorial(absorbed.chargeTime);
    bombBlessParticles->PlayBombBless(absorbed.bombTypeForBless);
  };
  // The list is emptied before any bomb spawns, so a request made during the loop waits for the
  // next late update.
  for (const BombInfo& info : ResolveBombs(std::exchange(bombInfos_, {}), onFused)) {
    Instantiate(bombTemplate, GetNode())
        .Spawn(info.pos, info.exploArea, info.bombSprite, info.chargeTime, info.bombScale);
  }
}

}  // namespace game
