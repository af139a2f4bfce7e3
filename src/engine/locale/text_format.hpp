#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/locale/text_variable.hpp"

namespace engine {

/// Gives the variable of a name, or null.
using VariableLookup = std::function<std::shared_ptr<TextVariable>(std::string_view name)>;

/// Fills in the placeholders of `pattern` (see `LocString`) in one pass, so that a value is never
/// expanded again. A placeholder that names nothing stays as it is.
std::string FormatText(std::string_view pattern, const VariableLookup& lookup);

}  // namespace engine
