/*
 * Turns a stat into a sprite tag by its enumerator's name, so renaming an enumerator also changes
 * the sprite asked for.
 */
#include "core/data/amulet/amulet_chip.hpp"

#include <fmt/format.h>

#include "core/util/enum_method.hpp"

namespace game {

std::string AmuletStatExt::GetStatImgStr(AmuletStat stat) {
  return fmt::format("<sprite name={}>", EnumMethod::Name(stat));
}

}  // namespace game
