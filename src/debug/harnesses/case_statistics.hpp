#pragma once

#include "core/game.hpp"
#include "engine/base/curve.hpp"

namespace game {

// Figures over many random gimlo cases, by their number of open cells.

class caseCostTest final : public Component {
 public:
  int gridMin = 8;
  int gridMax = 12;
  Curve animationCurve;

  /// Logs how the costs are spread.
  void CostTest();
  /// Logs the range and the mean of the density.
  void DenseTest();
  /// Puts the mean costs into the curve.
  void CostAveGraph();
};

class gimloCaseTest final : public Component {
 public:
  Curve animationCurve;

  /// Puts the mean prices into the curve and logs them.
  void PriceCheck();
};

namespace ForDebug {

/// Plots the mean price with the `Line` of its node. Child 0 is left alone.
class casePriceLine final : public Component {
 public:
  int startX = 8;
  int endX = 24;
  float valuePerY = 0.2f;
  Template<Label> textTemplate;
  /// The open cells that `PrintPrice` asks about.
  int count = 20;

  static int GetPrice(int openCount);
  void Draw();
  void CheckPrice();
  void PrintPrice();

 private:
  Node& AddText(int number, Vec2 position);
};

}  // namespace ForDebug

}  // namespace game
