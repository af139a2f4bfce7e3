/*
 * Flies a ghost from the player into a block and reports its rank. `SendGhostInto` creates the
 * ghost, runs `Anim` on it and returns the rank once the animation is over. Altars and artifacts
 * await it before they go on.
 */
#include "ground/ruin/block_get_ghost.hpp"

#include "core/data/common/common_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "player/companions/player_follow_ghosts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/ghost_info.hpp"

namespace game {
namespace {

constexpr float kFlightSpeed = 1.45f;
constexpr float kSpin = 400;

}  // namespace

Routine blockGetGhostAnim::Anim(Vec2 targetPos, Ref<Node> shakeTM,
                                std::function<void(GhostRank)> setGhostRankMethod) {
  // The start position is read before `Use` below takes the ghost from the bag.
  Node& node = GetNode().SetPosition(playerFollowGhosts::Entity().GetUseGhostPos());
  const bool mirrored = targetPos.x >= node.Position().x;
  sRenderer->GetNode().SetTurn({0, mirrored ? 180 : 0});

  // The result is dereferenced at once, so callers must check `HaveGhost` first, as the altar and
  // the artifact do.
  const GhostRank rank = GeneralBagGhost::Use()->rank;
  sRenderer->SetSprite(CommonData::Entity().GetGhostData(rank).itemSprite);
  SoundManager::PlayOneShot(SoundList::Entity().getOutGhost, 0.6f);
  // The constant is a speed, not a time: a distance of 2.9 takes 2 seconds.
  co_await MoveTo(node, targetPos, kFlightSpeed).BySpeed();

  // Not awaited, so it spins during both scalings, which take 0.75 of its 0.8 seconds.
  SpinTo(node, mirrored ? -kSpin : kSpin, 0.8f);
  co_await ScaleTo(node, 1.2f, 0.4f);
  co_await ScaleTo(node, 0, 0.35f);

  SoundManager::PlayOneShot(SoundList::Entity().enterGhost);
  Shake(shakeTM, 0.7f, 0.05f);
  co_await Seconds(0.15f);
  // Must run before the routine ends, because `SendGhostInto` reads the rank right after.
  if (setGhostRankMethod) setGhostRankMethod(rank);
  node.Destroy();
}

blockGetGhostAnim& blockGetGhostCreator::GetAnimGhost() {
  return Instantiate(Entity().ghostTemplate, Entity().GetNode());
}

Task<GhostRank> blockGetGhostCreator::SendGhostInto(Ref<Node> model) {
  // Shared, since the flight goes on if the block that waits for it is dropped.
  const auto rank = std::make_shared<GhostRank>(GhostRank::Zero);
  blockGetGhostAnim& ghost = GetAnimGhost();
  co_await ghost.StartRoutine(
      ghost.Anim(model->WorldPosition(), model, [rank](GhostRank spent) { *rank = spent; }));
  co_return *rank;
}

}  // namespace game
