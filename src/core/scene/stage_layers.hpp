#pragma once

#include <string>

#include "core/game.hpp"

namespace game {

/// The sorting orders of the screen's canvases, from the back to the front.
enum class Layer {
  Hud = 10,
  BuildingMenu = 20,
  TopBar = 30,
  StageEvent = 40,
  MultiTap = 50,
  Board = 60,
  Transfer = 65,
  ItemNotice = 70,
  Cover = 80,
  /// Above the cover, whose release waits on scaled time and would freeze over a tutorial.
  Tutorial = 90,
  Fade = 100,
  Service = 110,
  Developer = 120,
};

/// The top bar stays in view over the building menus, at the top of the safe area.
inline constexpr float kTopBarHeight = 150;

/// Makes an overlay canvas that covers the screen and returns its node.
Node& AddCanvas(Node& root, std::string name, Layer layer);

/// Makes a child of a canvas that keeps to the safe area, where anything to read or press belongs.
Node& AddSafeArea(Node& canvas);

/// The parents that several features build under. Others make a canvas of their own under `root`.
struct StageLayers {
  explicit StageLayers(Node& sceneRoot);

  Node& root;
  /// Components that are never seen.
  Node& managers;
  /// The ground, the buildings and the player, one unit to a cell.
  Node& world;
  /// The safe area of the field's canvas: the arrows and the widgets of a run.
  Node& hud;
};

}  // namespace game
