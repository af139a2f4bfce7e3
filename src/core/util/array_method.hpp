#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "core/util/array_2d.hpp"
#include "engine/base/random.hpp"

namespace game {

/// Operations on any array, span or vector.
class ArrayMethod {
 public:
  static bool InArea2D(int width, int height, int x, int y) {
    return x >= 0 && x < width && y >= 0 && y < height;
  }
  template <class T>
  static bool InArea2D(const Array2D<T>& array, Cell cell) {
    return array.Contains(cell);
  }
  template <class T>
  static bool InArea2D(const Array2D<T>& array, int x, int y) {
    return array.Contains({x, y});
  }

  template <class Array, class T>
  static void SetAll(Array& array, const T& value) {
    std::fill(std::begin(array), std::end(array), value);
  }
  template <class T>
  static void PlusSize(std::vector<T>& array, int plusVal) {
    array.resize(std::max(0, Length(array) + plusVal));
  }
  template <class T>
  static void MinusSize(std::vector<T>& array, int minusVal) {
    PlusSize(array, -minusVal);
  }

  /// Throws when the array is empty.
  template <class Array>
  static int GetRandomIndex(const Array& array) {
    if (std::empty(array)) throw std::out_of_range("There is nothing to pick from");
    return Random::Int(0, Length(array));
  }
  /// A copy of one element. Throws when the array is empty.
  template <class Array>
  static auto GetRandom(const Array& array) {
    return array[GetRandomIndex(array)];
  }
  /// The same from a stream of its own, for a pick that only changes what is seen.
  template <class Array>
  static auto GetRandom(const Array& array, RandomStream& random) {
    if (std::empty(array)) throw std::out_of_range("There is nothing to pick from");
    return array[random.Int(0, Length(array))];
  }

  /// Swaps each element with any other. The orders are not all equally likely, and the game's odds
  /// are balanced around that.
  template <class Array>
  static void ShuffleArray(Array& array) {
    for (auto it = std::begin(array); it != std::end(array); ++it) {
      std::iter_swap(it, std::begin(array) + GetRandomIndex(array));
    }
  }

 private:
  template <class Array>
  static int Length(const Array& array) {
    return static_cast<int>(std::size(array));
  }
};

using ListMethod = ArrayMethod;

/// An array that grows to hold whatever index it is asked for.
template <class T>
class AutoResizeArray {
 public:
  explicit AutoResizeArray(size_t length) : array_(length) {}

  size_t Length() const { return array_.size(); }
  typename std::vector<T>::reference operator[](size_t index) {
    if (index >= array_.size()) array_.resize(index + 1);
    return array_[index];
  }

 private:
  std::vector<T> array_;
};

}  // namespace game
