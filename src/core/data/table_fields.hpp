#pragma once

#include <vector>

#include "core/util/array_2d.hpp"
#include "core/util/enum_method.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "engine/storage/data_value.hpp"

// Readers for the kinds of field that designer tables share. Each rejects a wrong value, naming
// the file, the record and the field.
namespace game {

Sprite ReadSprite(const DataValue& name);
/// With a `count` above 0, exactly so many; otherwise at least one.
std::vector<Sprite> ReadSprites(const DataValue& names, int count = 0);
AudioClip ReadSound(const DataValue& name);

/// A square picture written as `side` rows of `side` letters, top row first.
Array2D<char> ReadLetterGrid(const DataValue& rows, int side, std::string_view letters);
/// The same with "#" for a true cell and "." for a false one.
BoolGrid ReadBoolGrid(const DataValue& rows, int side);
/// The same, of as many rows as there are: at least one.
BoolGrid ReadBoolGrid(const DataValue& rows);

/// A value written by its name.
template <class E>
E ReadEnum(const DataValue& name) {
  return name.Enum<E>(kEnumNames<E>);
}

/// An object with a member for each of the first `count` values of E, as a list in their order.
template <class E, class Read>
auto ReadByEnum(const DataValue& object, Read read, int count = EnumMethod::GetEnumLength<E>()) {
  std::vector<std::invoke_result_t<Read, const DataValue&>> list;
  for (int i = 0; i < count; ++i) list.push_back(std::invoke(read, object[kEnumNames<E>[i]]));
  return list;
}

}  // namespace game
