#pragma once

#include <utility>
#include <vector>

#include "core/util/array_method.hpp"

namespace game {

class UtilMethod {
 public:
  template <class Action>
  static void RepeatMethod(int count, Action&& action) {
    for (int i = 0; i < count; ++i) action();
  }
  template <class Action>
  static void RepeatMethodWithIndex(int count, Action&& action) {
    for (int i = 0; i < count; ++i) action(i);
  }

  template <class Number>
  static Number ApplyRandomNumSign(Number baseNum) {
    return Random::Int(0, 2) == 1 ? baseNum : -baseNum;
  }
  template <class Number>
  static Number ApplyRandomNumSign(Number baseNum, RandomStream& random) {
    return random.Int(0, 2) == 1 ? baseNum : -baseNum;
  }

  /// `count` different numbers from `numMin` to `numMax`, both included, in the order drawn; all of
  /// them when there are not so many.
  static std::vector<int> PickUpNums(int count, int numMin, int numMax);

  /// Throws when the list is empty.
  template <class T>
  static T GetAndRemoveRandomElement(std::vector<T>& list) {
    const auto picked = list.begin() + ArrayMethod::GetRandomIndex(list);
    T element = std::move(*picked);
    list.erase(picked);
    return element;
  }
};

class IntMethod {
 public:
  /// `splitCount` random parts of 0..`splitMaxValue` that add up to `value`, which must fit them.
  static std::vector<int> SplitInt(int value, int splitMaxValue, int splitCount);
};

/// A number that is clamped whenever it is written, though not when it is made.
template <class Number>
class LimitValue {
 public:
  LimitValue(Number min, Number max, Number value) : min_(min), max_(max), value_(value) {}

  Number Value() const { return value_; }
  void SetValue(Number value) { value_ = std::clamp(value, min_, max_); }

 private:
  Number min_;
  Number max_;
  Number value_;
};

using LimitInt = LimitValue<int>;
using LimitFloat = LimitValue<float>;

}  // namespace game
