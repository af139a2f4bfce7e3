#pragma once

#include "engine/text/icon_sheet.hpp"

namespace game {

/// For labels in which `<sprite=N>` stands for the ore of id N.
engine::IconSheet OreIconSheet();

}  // namespace game
