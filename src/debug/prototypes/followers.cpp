/*
 * Makes the children of a node trail the player. The first frame collects the children once, with
 * a speed and a random offset for each; every update then moves each one part of the way to the
 * place that the subclass names for its index. The three lists run in parallel, so an index means
 * the same follower in all of them.
 */
#include "debug/prototypes/followers.hpp"

#include "engine/base/random.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/animator/animator.hpp"
#include "player/player_manager.hpp"

namespace game {
namespace {

constexpr float kScatter = 0.07f;
constexpr float kSmallestTurningStep = 0.01f;

}  // namespace

void FollowerPrototype::OnFirstFrame() {
  RandomStream& random = Random::Cosmetic();
  for (Node* follower : GetNode().Children()) {
    // The size before the append is this follower's index, so the speed has to be drawn first;
    // otherwise the first child would count as 1.
    ghostSpeeds_.push_back(DrawSpeed(static_cast<int>(ghostTMs_.size())));
    ghostTMs_.emplace_back(follower);
    ghostPosDifs_.push_back({random.Float(-kScatter, kScatter), random.Float(-kScatter, kScatter)});
    follower->Require<Animator>().speed = ghostSpeeds_.back();
  }
}

void FollowerPrototype::OnUpdate() {
  const PlayerManager& player = PlayerManager::Entity();
  for (int i = 0; i < std::ssize(ghostTMs_); ++i) {
    Node& follower = *ghostTMs_[i];
    const Vec2 target = player.GetNode().WorldPosition() + Place(i, player.actionDir);
    // The clamp keeps a long frame from overshooting: at speed 2.6, half a second gives 1.3, cut
    // to 1, which lands on the target.
    const Vec2 step =
        (target - follower.WorldPosition()) * Clamp01(Clock::Delta() * ghostSpeeds_[i]);
    follower.SetWorldPosition(follower.WorldPosition() + step);
    // Smaller steps keep the last turn, so a follower that has nearly arrived does not flip to and
    // fro.
    if (std::abs(step.x) > kSmallestTurningStep) follower.SetTurn({0, step.x > 0 ? 180 : 0});
  }
}

float ghost::DrawSpeed(int index) const {
  return index == 0 ? 2.6f : Random::Cosmetic().Float(1.5f, 2.5f);
}

Vec2 ghost::Place(int index, Direction facing) const {
  const Vec2 ahead = DirectionExt::ToV2(facing);
  // The axis at right angles to the facing: (1, 0) ahead gives (0, 1) across. Even indices shift
  // one way along it and odd ones the other.
  const Vec2 across = Vec2{1, 1} - glm::abs(ahead);
  return -(0.75f + 0.22f * static_cast<float>(index)) * ahead + ghostPosDifs_[index] +
         (index % 2 == 0 ? 0.15f : -0.15f) * across;
}

Vec2 haniwas::Place(int index, Direction facing) const {
  const Vec2 aside = DirectionExt::IsHorizontal(facing) ? Vec2{0, 0.65f} : Vec2{-0.65f, 0};
  return -(0.85f + 0.65f * static_cast<float>(index)) * DirectionExt::ToV2(facing) + aside;
}

}  // namespace game
