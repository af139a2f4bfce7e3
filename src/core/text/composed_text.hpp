#pragma once

#include <functional>
#include <string>

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {

/// A text that is put together in code and yet follows the language: a label that is given it calls
/// `compose` whenever it needs the words. Capture values only.
LocString ComposedText(std::function<std::string()> compose);

}  // namespace game
