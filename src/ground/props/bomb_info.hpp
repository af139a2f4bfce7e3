#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/game.hpp"
#include "engine/render/sprite.hpp"

namespace game {

/// Whose blessing shows when a bomb is fused into another.
enum class BombTypeForBless { None, Ore, Crate, Battery };

/// A request for a bomb.
struct BombInfo {
  Cell pos{0, 0};
  /// Blocks up to this many steps away are hit.
  int exploArea = 0;
  Sprite bombSprite{};
  /// The fuse, in seconds.
  float chargeTime = 0;
  float bombScale = 1;
  /// Whether it may be fused into an equal bomb of the same frame.
  bool enableUnion = false;
  BombTypeForBless bombTypeForBless = BombTypeForBless::None;

  bool IsSameBomb(const BombInfo& target) const {
    return pos == target.pos && bombSprite == target.bombSprite && chargeTime == target.chargeTime;
  }
};

/// The bombs that one frame's requests come to. Of equal requests the first stands; the others are
/// dropped or, if they may fuse, add to it and are passed to `onFused`.
std::vector<BombInfo> ResolveBombs(std::span<const BombInfo> requests,
                                   const std::function<void(const BombInfo&)>& onFused);

}  // namespace game
