/*
 * Holds a running game to a timetable by polling its save data and the equipped gimlo. `Watch`
 * updates progress and milestones first and checks the pace last, so something reached in the same
 * call still counts. Milestones are stored by name with the time they were first seen, and the
 * deadlines look them up by the same text. A main gimlo must be equipped throughout, as its merit
 * is read on each `Watch`.
 */
#include "journal.hpp"

#include "base/equip/equip_grid.hpp"
#include "engine/time/clock.hpp"
#include "gimlo_merit.hpp"
#include "ground/tuning/depth.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/node_query.hpp"

namespace game {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;

constexpr double kFirstGimloBy = 10 * kMinute;
constexpr double kFirstSealBy = 45 * kMinute;
constexpr double kEndingFrom = 4 * kHour;
constexpr double kEndingBy = 12 * kHour;
constexpr double kLongestIdle = kHour;
/// What follows the ending has no pace to keep; this only ends a run that is getting nowhere.
constexpr double kAfterEndingLimit = 8 * kHour;

constexpr auto kFirstGimlo = "first gimlo forged";
constexpr auto kEnding = "ending seen";

std::string RowPassed(int row) { return fmt::format("row {} passed", row); }

// 3725 seconds give 1:02:05; fractions are cut off.
std::string TimeText(double seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void PrintLine(const std::string& text) {
  const GimloPtr gimlo = EquipCell().Gimlo();
  fmt::print("{:>8}  {:<44} attack {:>4} at cost {}, {} coins\n", TimeText(Clock::RealNow()), text,
             gimlo->Atk, gimlo->Cost, SaveManager::saveDataBag->CoinCount);
  std::fflush(stdout);
}

}  // namespace

void Journal::Watch() {
  WatchProgress();
  if (SaveManager::saveDataStatistics->CreatedGimloCount > 0) Milestone(kFirstGimlo);
  if (SaveManager::saveDataGeneral->alreadyShowEnding) Milestone(kEnding);
  WatchPace();
}

void Journal::Milestone(const std::string& name) {
  // `try_emplace` keeps the first time and tells whether the name was new, so repeated calls print
  // nothing.
  if (reached_.try_emplace(name, Clock::RealNow()).second) PrintLine(name);
}

void Journal::Note(const std::string& text) const {
  if (verbose_) PrintLine("  " + text);
}

void Journal::Close() const {
  const SaveDataStatistics& statistics = *SaveManager::saveDataStatistics;
  fmt::print("{} blocks dug, {} gimlos forged; the longest wait for progress was {}\n",
             statistics.BlockDestroyedCount, statistics.CreatedGimloCount, TimeText(longestIdle_));
  // `at` throws for a missing name, so the ending must have been recorded before this call.
  if (reached_.at(kEnding) < kEndingFrom) {
    throw DriverError("The ending came before " + TimeText(kEndingFrom));
  }
}

double Journal::IdleSeconds() const { return Clock::RealNow() - progressTime_; }

void Journal::WatchProgress() {
  // Taken before the clock is reset below, so that a wait ending now is counted. After the ending
  // it no longer grows, and `kAfterEndingLimit` takes over.
  if (!reached_.contains(kEnding)) longestIdle_ = std::max(longestIdle_, IdleSeconds());
  const int depth = -SaveManager::saveDataGeneral->ReachHeightRecord;
  const float merit = Merit(*EquipCell().Gimlo());
  if (depth <= depth_ && merit <= merit_) return;

  progressTime_ = Clock::RealNow();
  depth_ = depth;
  // The gimlo worn may be a weaker one when only the depth has grown, so the best merit is kept.
  merit_ = std::max(merit_, merit);
  // Names the last full band left behind: if a band had 100 rows, depths 101 to 200 would give row
  // -100, and 201 would give -200.
  if (depth > kBandRows) Milestone(RowPassed(-(depth - 1) / kBandRows * kBandRows));
}

void Journal::WatchPace() const {
  RequireBy(kFirstGimlo, kFirstGimloBy);
  RequireBy(RowPassed(-kBandRows), kFirstSealBy);
  RequireBy(kEnding, kEndingBy);
  if (longestIdle_ > kLongestIdle) {
    throw DriverError("An hour has passed without a depth record or a better gimlo");
  }
  const auto ending = reached_.find(kEnding);
  if (ending != reached_.end() && Clock::RealNow() > ending->second + kAfterEndingLimit) {
    throw DriverError("The game after the ending is getting nowhere");
  }
}

void Journal::RequireBy(const std::string& milestone, double seconds) const {
  const auto found = reached_.find(milestone);
  // A milestone not yet reached is judged by the present time, so it passes until its deadline is
  // over.
  if ((found == reached_.end() ? Clock::RealNow() : found->second) <= seconds) return;
  throw DriverError(fmt::format("\"{}\" was due by {}", milestone, TimeText(seconds)));
}

}  // namespace game
