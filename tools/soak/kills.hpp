#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

/// The ways in which the game asks for a save, each of which a kill may cut, and the files of a
/// game moved from another device going in.
enum class SaveKind { Auto, Manual, Bag, Warp, Background, Quit, Move };

inline constexpr std::array<std::string_view, 7> kSaveKindNames{
    "auto", "manual", "bag", "warp", "background", "quit", "move"};

struct KillTally {
  int kills = 0;
  /// The kills that came between the first file that the save touched and the last.
  int inside = 0;
  /// Of the kills inside a save, those after which the disk held the save's moment.
  int committed = 0;
  /// After these, the classes on disk were of different moments.
  int mixed = 0;
  /// After these, a class was of no moment that a save had committed or was committing.
  int strange = 0;
  /// After these, a class needed a fallback to load.
  int fallbacks = 0;
  /// Kills after which something was lost, and after which something was doubled.
  int lost = 0;
  int doubled = 0;
  /// Saves that ran to their end and still left another moment than their own.
  int wrongSaves = 0;

  bool Sound() const { return mixed + strange + fallbacks + lost + doubled + wrongSaves == 0; }
};

/// Starts a game of its own program on one data folder, again and again; each time the game plays,
/// asks for a save of one kind while it goes on playing, and is killed at a random instant of that
/// save. After each kill, the ten classes on disk must all hold the state of one moment: the one
/// that the cut save had taken, or the one before it. Nothing may be lost or doubled.
KillTally KillWhileSaving(const std::string& program, int times);

/// The game that the test kills, run in a process of its own.
int PlayAndSave(SaveKind kind, int seed, const std::string& journal, const std::string& folder);

}  // namespace game
