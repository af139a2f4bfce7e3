/*
 * Counts and formats two kinds of time: one capped number of hundredths, split up only for
 * display, and an hour, minute and second that carry as they count.
 */
#include "state/save/time_records.hpp"

#include <fmt/format.h>

#include "engine/locale/loc_string.hpp"
#include "state/save/save_fields.hpp"

namespace game {
namespace {

constexpr int kCountsPerSecond = 100;
constexpr int kSecondsPerMinute = PlayTime::kSecondsPerMinute;

}  // namespace

// The minimum is taken before adding, so the sum cannot overflow. The count stays at 999,999,999
// once there, and one that starts at kNoRecord drops to that cap on its first step.
void NormalReachTime::AddCount() { count_ = std::min(count_, kMaxCount - 1) + 1; }

std::string NormalReachTime::GetTimeStr(int miniFontSize) const {
  return CreateTimeStrByCount(count_, miniFontSize);
}

std::array<int, 3> NormalReachTime::GetTimeNumsByCount(int timeCount) {
  // 12345 gives 123 seconds and so {2, 3, 45}. Minutes are not carried into hours and may pass 59.
  const int seconds = timeCount / kCountsPerSecond;
  return {seconds / kSecondsPerMinute, seconds % kSecondsPerMinute, timeCount % kCountsPerSecond};
}

std::string NormalReachTime::CreateTimeStrByCount(int timeCount, int miniFontSize) {
  const auto [minutes, seconds, hundredths] = GetTimeNumsByCount(timeCount);
  return CreateTimeStrByNumStrs(
      {std::to_string(minutes), fmt::format("{:02}", seconds), fmt::format("{:02}", hundredths)},
      miniFontSize);
}

std::string NormalReachTime::CreateTimeStrByNumStrs(const std::array<std::string, 3>& strs,
                                                    int miniFontSize) {
  return LocString("Common", "ClearTimeBase")
      .With("Value0", strs[0])
      .With("Value1", strs[1])
      .With("Value2", strs[2])
      .With("FontSize", miniFontSize)
      .Resolve();
}

void NormalReachTime::ListFields(SaveFields& fields) { fields.Add("count", count_); }

void PlayTime::AddSec() {
  // Each return ends the carry early; 0:59:59 runs through both and becomes 1:00:00.
  if (++sec < kSecondsPerMinute) return;
  sec = 0;
  if (++min < kMinutesPerHour) return;
  min = 0;
  ++hour;
}

std::string PlayTime::GetTimeStr() const { return fmt::format("{}:{:02}:{:02}", hour, min, sec); }

void PlayTime::ListFields(SaveFields& fields) {
  fields.Add("hour", hour);
  fields.Add("min", min);
  fields.Add("sec", sec);
}

}  // namespace game
