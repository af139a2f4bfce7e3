#pragma once

#include <optional>
#include <vector>

#include "core/game.hpp"
#include "state/ground/block_type.hpp"

namespace game {

Cell InfoAt(Cell cell);
BlockType TypeAt(Cell cell);
/// The id of the ore in the block, or 0.
int OreAt(Cell cell);
/// Whether any light has fallen on it.
bool IsSeen(Cell cell);
bool InRuin();

/// What the current ground costs to get through, with the equipment and the bag as they are now.
class Terrain {
 public:
  Terrain();

  /// To break what is on the cell and step into it; nothing for what the player cannot break.
  std::optional<float> SecondsToEnter(Cell cell) const;
  /// The mean over the rock of a row.
  float HitsPerRock(int row) const;
  /// To dig one cell on at that row.
  float SecondsPerRock(int row) const { return moveSeconds_ + hitSeconds_ * HitsPerRock(row); }
  /// Whether a block of the seal row falls before it heals.
  bool CanBreakSeal(int row, int sealBalls) const;

 private:
  std::optional<int> HitsToBreak(Cell cell) const;
  int HitsFor(int hp) const;
  int SealHits(int row) const;

  float moveSeconds_;
  float hitSeconds_;
  float damage_;
  /// By block id.
  std::vector<int> rockHits_;
};

/// Those found in the band that ends in this seal row.
int SealBallsFor(int row);

}  // namespace game
