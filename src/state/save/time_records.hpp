/*
 * Two time records that advance one step per call, a hundredth or a second, and list their own
 * fields for saving.
 */
#pragma once

#include <array>
#include <limits>
#include <string>

namespace game {

class SaveFields;

/// The time of a repeat challenge, counted in hundredths of a second.
class NormalReachTime {
 public:
  // Lies above kMaxCount, so RecordSetted is false for it, and it compares as longer than any
  // counted time.
  static constexpr int kNoRecord = std::numeric_limits<int>::max();

  explicit NormalReachTime(int defaultCount = 0) : count_(defaultCount) {}

  int Count() const { return count_; }
  // A count of 0 passes too, so an object made with the default argument already reads as set.
  bool RecordSetted() const { return count_ <= kMaxCount; }
  void AddCount();
  std::string GetTimeStr(int miniFontSize) const;

  /// Minutes, seconds and hundredths.
  static std::array<int, 3> GetTimeNumsByCount(int timeCount);
  static std::string CreateTimeStrByCount(int timeCount, int miniFontSize);
  static std::string CreateTimeStrByNumStrs(const std::array<std::string, 3>& strs,
                                            int miniFontSize);

  void ListFields(SaveFields& fields);

 private:
  static constexpr int kMaxCount = 999'999'999;

  int count_;
};

struct PlayTime {
  static constexpr int kSecondsPerMinute = 60;
  static constexpr int kMinutesPerHour = 60;

  int hour = 0;
  int min = 0;
  int sec = 0;

  // Expects min and sec within 0 to 59, and keeps them there.
  void AddSec();
  /// "0:05:09".
  std::string GetTimeStr() const;

  void ListFields(SaveFields& fields);
};

}  // namespace game
