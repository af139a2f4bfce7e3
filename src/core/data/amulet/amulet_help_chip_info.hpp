#pragma once

#include "core/data/amulet/chip_img_generators.hpp"

namespace game {

/// A chip that is made of no ore, and lowers the amulet's minus stat while it is set. In a table:
/// `{"isPlugCover": false, "minusValue": 1, "chipStats": [".o.", ".#.", ".o."]}`, top row first,
/// with "#" for a tile and "o" for a plug.
class amuletHelpChipInfo {
 public:
  explicit amuletHelpChipInfo(const DataValue& record);

  const ChipGrid& ChipStats2D() const { return chipStats_; }
  /// The chip in the colours of a stat, which must not be `None`.
  Sprite ChipNormalSprite(AmuletStat amuletStat) const {
    return Cards().normal.at(static_cast<size_t>(amuletStat));
  }
  Sprite ChipPowerSprite(AmuletStat amuletStat) const {
    return Cards().power.at(static_cast<size_t>(amuletStat));
  }

  bool isPlugCover;
  int minusValue;

 private:
  const AmuletHelpChipImgGenerator::Cards& Cards() const;

  ChipGrid chipStats_;
  mutable AmuletHelpChipImgGenerator::Cards cards_;
};

}  // namespace game
