#pragma once

#include <string>
#include <string_view>

#include "state/ground/ground_array.hpp"
#include "state/save/save_data.hpp"

namespace game {

class SaveDataGroundBlockBase;

/// Turns save objects into text and back: JSON, or for the cells of a ground a compact text of two
/// comma-ended fields a cell, in which 0 is the empty field. Reading throws DataError.
class SaveDataConverter {
 public:
  /// Any thread may convert a snapshot.
  static std::string FromClassToStr(const SaveData& data);
  /// Throws for a null object.
  static std::string FromClassToStr(const SaveData* data);

  /// Does not check the values against the tables; SaveData::Check does.
  template <class T>
  static T FromStrToClass(std::string_view text) {
    T data;
    ReadInto(text, data);
    return data;
  }
  /// `sourceName` begins the message of every error; by default it is the class's name.
  static void ReadInto(std::string_view text, SaveData& newObject,
                       std::string_view sourceName = {});

  static std::string BlockClassToStr(const SaveDataGroundBlockBase& data);
  static GroundArray<Cell> StrToBlocksInfo(std::string_view text);

  static int GroundStrToNum(std::string_view field);
  static std::string GroundNumToStr(int number);
};

}  // namespace game
