#pragma once

#include <array>
#include <string>

#include "state/items/item_fwd.hpp"

namespace game {

class TotemData;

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

  // The item in a position or slot; null where the preset has none.
  GimloPtr GetGimloInfo(int number) const;
  HaniwaPtr GetHaniwaInfo(int number) const;
  const TotemData* GetTotemInfo(int number) const;
  OreTreeCasePtr GetOreTreeCaseInfo() const;
  AmuletPtr GetAmuletInfo() const;
};

}  // namespace game
