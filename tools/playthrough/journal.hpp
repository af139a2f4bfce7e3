#pragma once

#include <map>
#include <string>

namespace game {

/// Watches the game from outside: prints each milestone as it is reached, and throws a
/// `DriverError` as soon as the game is too slow or too quick for the pace that it is tuned to.
class Journal {
 public:
  /// With `verbose`, the notes between the milestones are printed too.
  explicit Journal(bool verbose) : verbose_(verbose) {}

  /// Call it often.
  void Watch();
  /// Prints it the first time.
  void Milestone(const std::string& name);
  void Note(const std::string& text) const;
  /// After the last milestone.
  void Close() const;

  /// Play time since the last depth record or better gimlo.
  double IdleSeconds() const;

 private:
  void WatchProgress();
  void WatchPace() const;
  void RequireBy(const std::string& milestone, double seconds) const;

  bool verbose_;
  std::map<std::string, double> reached_;
  int depth_ = 0;
  float merit_ = 0;
  double progressTime_ = 0;
  double longestIdle_ = 0;
};

}  // namespace game
