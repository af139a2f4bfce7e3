#pragma once

namespace game {

struct StageLayers;

/// Ads, the store review and sharing, over the desktop's stand-ins.
void BuildOutsideServices(const StageLayers& layers);

}  // namespace game
