#pragma once

#include <memory>

#include "core/data/ranks.hpp"
#include "player/stats/equip_info.hpp"

namespace game {

/// Works out the stats and effects of one gimlo set from everything that is equipped; null when the
/// set's first slot is empty. The active totems and blessings must be known already.
std::unique_ptr<equipInfo> BuildEquipInfo(EquipNumber number);

}  // namespace game
