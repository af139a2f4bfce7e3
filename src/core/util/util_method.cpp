/*
 * Draws distinct numbers from a shrinking pool, and splits a total into bounded random parts.
 */
#include "core/util/util_method.hpp"

namespace game {

std::vector<int> UtilMethod::PickUpNums(int count, int numMin, int numMax) {
  std::vector<int> pool;
  for (int number = numMin; number <= numMax; ++number) pool.push_back(number);
  std::vector<int> picks;
  while (std::ssize(picks) < count && !pool.empty())
    picks.push_back(GetAndRemoveRandomElement(pool));
  return picks;
}

std::vector<int> IntMethod::SplitInt(int value, int splitMaxValue, int splitCount) {
  std::vector<int> parts;
  int rest = value;
  for (int partsToCome = splitCount - 1; partsToCome > 0; --partsToCome) {
    // Leaves no more than the later parts can hold: 10 in 3 parts of at most 4 needs a first part
    // of at least 10 - 4 * 2 = 2.
    const int least = std::max(0, rest - splitMaxValue * partsToCome);
    parts.push_back(std::min(rest, Random::Int(least, splitMaxValue + 1)));
    rest -= parts.back();
  }
  parts.push_back(rest);
  // Early parts limit the later ones, so the shuffle keeps position from showing the order of
  // drawing.
  ArrayMethod::ShuffleArray(parts);
  return parts;
}

}  // namespace game
