#include "player/companions/following.hpp"

#include "engine/time/clock.hpp"

namespace game {
namespace {

constexpr float kLeadGhostGap = 0.75f;
constexpr float kGhostSpacing = 0.22f;
constexpr float kGhostZigzag = 0.15f;
constexpr float kFirstPetGap = 0.85f;
constexpr float kPetSpacing = 0.65f;
/// Pets keep beside the ghosts' line: above it, or to its left.
constexpr float kPetAside = 0.65f;
/// A smaller step sideways does not turn a follower round.
constexpr float kTurnStep = 0.01f;

}  // namespace

Vec2 GhostOffset(int index, Direction facing) {
  const Vec2 ahead = DirectionExt::ToV2(facing);
  const Vec2 across = Vec2(1, 1) - glm::abs(ahead);
  return -ahead * (kLeadGhostGap + kGhostSpacing * index) +
         across * (index % 2 == 0 ? kGhostZigzag : -kGhostZigzag);
}

Vec2 PetOffset(int slotIndex, Direction facing) {
  const Vec2 aside = DirectionExt::IsHorizontal(facing) ? Vec2(0, kPetAside) : Vec2(-kPetAside, 0);
  return aside - DirectionExt::ToV2(facing) * (kFirstPetGap + kPetSpacing * slotIndex);
}

void Trail(Node& follower, Vec2 target, float rate) {
  const Vec2 from = follower.WorldPosition();
  const Vec2 to = Lerp(from, target, Clamp01(rate * Clock::Delta()));
  if (std::abs(to.x - from.x) > kTurnStep) follower.SetTurn({0, to.x > from.x ? 180 : 0});
  follower.SetWorldPosition(to);
}

}  // namespace game
