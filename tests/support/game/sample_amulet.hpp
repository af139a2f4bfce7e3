#pragma once

#include "state/items/amulet_info.hpp"

namespace game {

/// An amulet of three ores with a power cell in the middle, four dig-speed tiles, one bag-size
/// minus tile and three effect tiles if it has a bonus or a curse.
AmuletPtr SampleAmulet(AmuletInfo::BonusEffectType bonus,
                       AmuletInfo::CurseState curse = AmuletInfo::CurseState::None);

}  // namespace game
