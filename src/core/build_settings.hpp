#pragma once

#include <string_view>

/// Values chosen when the game is built: see cmake/settings.cmake.
namespace game::build_settings {

/// Never log or show these two.
extern const std::string_view kSavePassword;
extern const std::string_view kSaveSalt;

}  // namespace game::build_settings
