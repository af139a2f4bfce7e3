#pragma once

#include <string>

#include "core/game.hpp"

namespace game {

// Probes measure something and log it.

/// Logs how long the texts take to be ready after a change of language.
class DebugTestLocale final : public Component {
 public:
  void OnFirstFrame() override;
};

/// After `Check`, times one walk from column -1 to column -21.
class speedTest final : public Component {
 public:
  void Check() { checkMode_ = true; }

  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  void OnMove(Cell pos);

  bool checkMode_ = false;
  bool timerActive_ = false;
  float timeElapsed_ = 0;
};

/// Keeps logging how fast the player falls or climbs.
class playerTMSpeed final : public Component {
 public:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  Ref<Node> playerTM_;
  float timeElapsed_ = 0;
  float startY_ = 0;
};

/// Times the way from row -5 to row -50.
class debugCanvasScript final : public Component {
 public:
  void OnFirstFrame() override;

 private:
  double time_ = 0;
};

/// Times showing, hiding and moving the list of gimlo cases, by the buttons of children 0 to 3.
class debugListTest final : public Component {
 public:
  Ref<Node> bagGimloCaseList;
  Ref<Node> canvasParent;
  Ref<Node> parent;

  void OnFirstFrame() override;
};

/// Counts the ruin coins dropped in each band of 100 rows, in the preferences, since the curse was
/// last reset.
class ruinCoinCounterDebug final : public Component {
 public:
  static std::string GetPrefsPath(int index, bool fromBlock);
  static void OnDropRuinCoin(Cell pos, bool fromBlock);
  static void ShowLog();

  void OnFirstFrame() override;
};

/// Logs the boxes in the run bag on every frame.
class errorDebug final : public Component {
 public:
  void OnUpdate() override;
};

/// Holds the slider of its node at 20 or less, and logs its value on every frame.
class sliderTest final : public Component {
 public:
  void OnUpdate() override;
};

}  // namespace game
