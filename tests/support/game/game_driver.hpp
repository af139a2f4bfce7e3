#pragma once

#include "base/buildings/building_sites.hpp"
#include "core/game.hpp"
#include "core/util/direction.hpp"
#include "support/driver.hpp"

namespace game {

/// The driver with the steps that only make sense in the whole game.
class GameDriver : public Driver {
 public:
  using Driver::Driver;

  // Starting. `editSaves` changes the save objects just after they are loaded, before the scene has
  // read them; it runs once, and not again at a `Restart`.

  /// Launches the game on whatever the data folder holds.
  void StartGame(const Action& editSaves = {});
  /// The same for a player who has seen the opening and every tutorial, and has found every ore
  /// once, so that no notice gets in the way. `editSaves` may take any of that back.
  void StartPastTutorials(const Action& editSaves = {});

  /// Closes the notice or tutorial that is showing and those that wait behind it.
  void DismissNotices();

  // The field. These hold the real arrows, dismiss the notices that come up, and end with the
  // player at rest.

  static Cell PlayerCell();
  /// Walks, or digs, so many cells.
  void Go(Direction dir, int cells, float limit = 120);
  void DigDown(int cells) { Go(Direction::Down, cells); }
  void WalkToColumn(int x);
  /// Puts the player on a cell at once, clearing it if a block is there.
  void WarpTo(Cell cell);
  /// Waits until every dropped item has reached the player.
  void CollectDrops();

  // The home base.

  /// Steps up to the building, presses the enter button and waits until the menu takes touches.
  void EnterBuilding(const BuildingSite& site);
  /// Presses the back button until the field is back.
  void LeaveBuilding();
};

}  // namespace game
