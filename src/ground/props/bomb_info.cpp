#include "ground/props/bomb_info.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr float kScalePerFusion = 0.5f;

}  // namespace

std::vector<BombInfo> ResolveBombs(std::span<const BombInfo> requests,
                                   const std::function<void(const BombInfo&)>& onFused) {
  std::vector<BombInfo> kept;
  // Those that cannot fuse come first, so that they can take in those that can.
  for (const bool fusing : {false, true}) {
    for (const BombInfo& request : requests) {
      if (request.enableUnion != fusing) continue;
      const auto same = std::ranges::find_if(
          kept, [&](const BombInfo& other) { return other.IsSameBomb(request); });
      if (same == kept.end()) {
        kept.push_back(request);
      } else if (fusing) {
        same->exploArea += request.exploArea;
        same->bombScale += kScalePerFusion;
        onFused(request);
      }
    }
  }
  return kept;
}

}  // namespace game
