#pragma once

#include <array>
#include <string>

#include "state/items/item_fwd.hpp"

namespace game {

/// An equipment preset. Items are named by their index in the inventory, totems by their id.
class MysetInfo {
 public:
  static constexpr int NotSetNum = -1;

  std::string setName;
  /// Position k is set k / 3, slot k % 3.
  std::array<int, 6> setGimloIndexList{NotSetNum, NotSetNum, NotSetNum,
                                       NotSetNum, NotSetNum, NotSetNum};
  std::array<int, 2> setHaniwaIndexList{NotSetNum, NotSetNum};
  std::array<int, 3> setTotemIDList{NotSetNum, NotSetNum, NotSetNum};
  int setOreTreeCaseIndex = NotSetNum;
  int setAmuletIndex = NotSetNum;
};

}  // namespace game
