#pragma once

#include <span>

namespace game {

class OreData;

/// A stack of one kind of ore on the shop's counter.
struct SellOreInfo {
  const OreData* oreData = nullptr;
  int count = 0;
};

/// What the stacks sell for, at most a full purse.
int SalePrice(std::span<const SellOreInfo> stacks);

/// How many coins spring from a sold stack of `count` ores.
int SaleParticleCount(int count);

}  // namespace game
