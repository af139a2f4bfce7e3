#pragma once

#include "core/kit/place.hpp"

namespace game {

class artifactIdentifyInfo;

/// The sheet about an identified haniwa or totem; it needs 980 by 860.
artifactIdentifyInfo& BuildIdentifyInfo(Node& parent, const kit::Place& place);

}  // namespace game
